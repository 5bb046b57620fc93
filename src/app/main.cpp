/*
 * Starts the program: a start whose SingleInstance claim fails ends at once, otherwise Qt's German
 * texts, the data folders and the symbol font are set up before the main window, sized from the
 * primary screen, is shown. Files named on the command line are opened after showing, and paths or
 * raise requests from the single instance are forwarded to the same window.
 */
#include "app/HeldKeys.h"
#include "app/SingleInstance.h"
#include "app/StartUp.h"
#include "app/SymbolFontInstaller.h"
#include "app/TForm2.h"
#include "app/WindowMetrics.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

namespace {

// Qt's own texts (context menu, dialog buttons) in German.
void installGermanTranslations(QApplication& app) {
    // Static, because installTranslator keeps only a pointer and the translator must outlive this
    // function.
    static QTranslator qtbase;
    if (qtbase.load(QLocale(QLocale::German), "qtbase", "_",
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtbase);
}

quandril::WindowMetrics measurePrimaryScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return quandril::MeasureScreen(screen->geometry().height(), screen->logicalDotsPerInch(),
                                   screen->devicePixelRatio());
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList files = app.arguments().mid(1);
    quandril::SingleInstance instance;
    if (!instance.claim(files)) return 0;
    installGermanTranslations(app);
    const auto folders = quandril::PrepareDataFoldersOrExplain();
    // Without usable data folders the program ends with exit code 1 before any window exists.
    if (!folders) return 1;
    // Kept as a local object so it lives until main returns.
    const quandril::SymbolFontInstaller symbolFont(
        quandril::DataSubFolder(folders->root, "DATASYS"));

    // Installed on the whole application, so key events reach it before any widget handles them.
    app.installEventFilter(&quandril::HeldKeys::instance());
    quandril::TForm2 window(measurePrimaryScreen());
    window.setDataRoot(folders->root);
    window.setDialogFolder(folders->dialogFolder);
    QObject::connect(&instance, &quandril::SingleInstance::openRequested, &window,
                     [&window](const QString& path) { window.openNamedFile(path); });
    QObject::connect(&instance, &quandril::SingleInstance::raiseRequested, &window, [&window] {
        // showNormal first restores a minimized window; the window is then maximized, raised and
        // activated.
        window.showNormal();
        window.showMaximized();
        window.raise();
        window.activateWindow();
    });
    window.show();
    for (const QString& file : files)
        window.openNamedFile(file);
    return app.exec();
}
