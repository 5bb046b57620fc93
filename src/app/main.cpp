#include "app/HeldKeys.h"
#include "app/TForm2.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.installEventFilter(&quandril::HeldKeys::instance());
    quandril::TForm2 window;
    if (argc > 1) window.loadScript(QString::fromLocal8Bit(argv[1]));
    window.show();
    return app.exec();
}
