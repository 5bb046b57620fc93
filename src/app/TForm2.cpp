#include "app/TForm2.h"

#include "app/DocumentTextBuffer.h"
#include "app/Printing.h"
#include "app/QtHost.h"
#include "raster/JpegCodec.h"
#include "raster/RasterCanvas.h"
#include "script/Encoding.h"
#include "script/Interpreter.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>

namespace quandril {

TForm2::TForm2() {
    setWindowTitle("QUANDRIL, Programmieren in Mathematik (Version 45.3z)");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const int pixelSize = static_cast<int>(std::lround(0.67 * screen.height()));

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    RichEdit1 = new QPlainTextEdit(central);
    RichEdit1->setFont(QFont("Liberation Mono", 11));
    RichEdit1->installEventFilter(this);
    layout->addWidget(RichEdit1, 1);

    Panel3 = new QFrame(central);
    Panel3->setStyleSheet("background: black");
    Panel3->setFixedSize(pixelSize + 12, pixelSize + 12);
    Image1 = new QLabel(Panel3);
    Image1->setGeometry(4, 4, pixelSize, pixelSize);
    layout->addWidget(Panel3, 0, Qt::AlignTop);
    Panel3->hide();
    setCentralWidget(central);

    canvas_ = std::make_unique<RasterCanvas>(pixelSize);
    text_ = std::make_unique<DocumentTextBuffer>(*RichEdit1);
    host_ = std::make_unique<QtHost>(this);
    host_->isGraphicsVisible = [this] { return Panel3->isVisible(); };
    host_->onRefresh = [this] { refreshGraphics(); };
    host_->onSavePicture = [this] { savePicture(); };
    host_->onPrintPicture = [this](const std::string& caption) { printPictureFromPause(caption); };
    host_->onShowGraphics = [this] {
        Panel3->show();
        Panel3->raise();
    };
    interpreter_ = std::make_unique<Interpreter>(*text_, *host_, *canvas_);
    host_->attachInterpreter(*interpreter_);
    // The script's dialogs open below the graphics panel, the picture stays visible.
    host_->dialogPosition = [this] {
        return Panel3->mapToGlobal(QPoint(0, Panel3->height() + 50));
    };

    connect(RichEdit1, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        statusBar()->showMessage(QString::fromStdString(interpreter_->ShowCaretPosition()));
    });
    resize(screen.width() * 9 / 10, screen.height() * 9 / 10);
}

TForm2::~TForm2() = default;

bool TForm2::loadScript(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    RichEdit1->setPlainText(QString::fromStdString(decodeScriptFile(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))));
    return true;
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == RichEdit1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1) {
            executeCaretLine();
            return true;
        }
        if (key->key() == Qt::Key_F11) {
            runScript();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm2::executeCaretLine() {
    interpreter_->ExecuteF1(text_->caretLine());
    refreshGraphics();
}

void TForm2::runScript() {
    interpreter_->RunScript();
    refreshGraphics();
    host_->showMessage("Skript-Ende", {});
    RichEdit1->setFocus();
}

void TForm2::refreshGraphics() {
    Image1->setPixmap(QPixmap::fromImage(canvas_->image()));
}

// Saves the picture as JPEG with quality 100 under a name proposed from the
// picture number, which counts on only after a successful save.
void TForm2::savePicture() {
    int& number = interpreter_->drawing.pictureNumber;
    const QString proposal = QDir::current().filePath("pic" + QString::number(number) + ".jpg");
    QString path =
        QFileDialog::getSaveFileName(this, "Grafik speichern", proposal, "JPG-Dateien (*.jpg)");
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += ".jpg";
    std::string error;
    if (!SaveJpegFile(canvas_->snapshot(), path.toStdString(), error)) {
        QMessageBox::critical(this, "Problem", "Daten-Fehler");
        return;
    }
    ++number;
}

// A picture printed from a pause, with its caption "Grafik N".
void TForm2::printPictureFromPause(const std::string& caption) {
    QPrinter printer;
    PrintPictureWithCaption(printer, canvas_->image(), QString::fromStdString(caption));
}

} // namespace quandril
