#include "app/HeldKeys.h"
#include "app/TForm2.h"
#include "app/WindowMetrics.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

namespace {

// Qt's own texts (context menu, dialog buttons) in German.
void installGermanTranslations(QApplication& app) {
    static QTranslator qtbase;
    if (qtbase.load(QLocale(QLocale::German), "qtbase", "_",
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtbase);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installGermanTranslations(app);
    app.installEventFilter(&quandril::HeldKeys::instance());
    const QScreen* screen = QGuiApplication::primaryScreen();
    quandril::TForm2 window(quandril::MeasureScreen(
        screen->geometry().height(), screen->logicalDotsPerInch(), screen->devicePixelRatio()));
    window.show();
    if (argc > 1) window.openNamedFile(QString::fromLocal8Bit(argv[1]));
    return app.exec();
}
