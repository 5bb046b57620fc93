// Drucken, Drucken G, the picture keys and the picture exports.
#include "app/GraphicsPanel.h"
#include "app/MessageBoxes.h"
#include "app/Printing.h"
#include "app/TForm2.h"
#include "raster/JpegCodec.h"
#include "raster/PictureFile.h"
#include "raster/RasterCanvas.h"
#include "script/AtomicFile.h"
#include "script/Interpreter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextCursor>
#include <QTextEdit>

namespace quandril {

namespace {

// The picture as one PDF page, rendered in memory first so the file is
// replaced whole or not at all, like every other file the program writes.
bool writePdfPicture(const QImage& picture, const QString& path, std::string& reason) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle("QUANDRIL");
        QPainter painter;
        if (!painter.begin(&pdf)) {
            reason = "no PDF page";
            return false;
        }
        const QRect page = painter.viewport();
        const int side = std::min(page.width(), page.height());
        painter.drawImage(QRect(0, 0, side, side), picture);
        if (!painter.end()) {
            reason = "no PDF page";
            return false;
        }
    }
    return WriteFileAtomically(QFile::encodeName(path).toStdString(),
                               std::string_view(data.constData(), data.size()), reason);
}

// The print dialog; false when the user cancels it.
bool askPrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle("Drucken");
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

void TForm2::printText() {
    QPrinter printer;
    bool printed = true;
    if (Memo1->isVisible()) {
        if (!askPrinter(this, printer)) return;
        printed = PrintHelpText(printer, Memo1->toPlainText(), Memo1->font());
    } else {
        // The print dialog confirms every page; a selection is printed alone.
        const QTextCursor selection = RichEdit1->textCursor();
        const QString text = selection.hasSelection() ? QString::fromStdString(selectedLines())
                                                      : RichEdit1->toPlainText();
        const auto confirm = [this, &printer](int) { return askPrinter(this, printer); };
        printed = PrintEditorText(printer, text, defaultEditorFont_, confirm);
    }
    if (!printed) ShowDataError(this);
}

void TForm2::printGraphics() {
    if (!Panel3->isVisible()) return;
    QPrinter printer;
    if (!askPrinter(this, printer)) return;
    if (!PrintPicture(printer, canvas_->image())) ShowDataError(this);
}

void TForm2::printLibrary() {
    QPrinter printer;
    if (!askPrinter(this, printer)) return;
    if (!PrintLibraryList(printer, *RichEdit3->document())) ShowDataError(this);
}

// From a pause the picture goes to the printer chosen in the print dialog,
// with its caption below it.
void TForm2::printPictureFromPause(const std::string& caption) {
    QPrinter printer;
    if (!askPrinter(this, printer)) return;
    if (!PrintPictureWithCaption(printer, canvas_->image(), QString::fromStdString(caption)))
        ShowDataError(this);
}

// JPEG with quality 100 under a name proposed from the picture number,
// which counts on only after a successful save.
void TForm2::savePicture() {
    int& number = interpreter_->drawing.pictureNumber;
    const QString start = QCoreApplication::applicationDirPath();
    const QDir folder(QFileInfo::exists(start) ? start : QDir::currentPath());
    QString path = QFileDialog::getSaveFileName(
        this, "Grafik speichern", folder.filePath("pic" + QString::number(number) + ".jpg"),
        "JPG-Dateien (*.jpg)", nullptr, QFileDialog::DontUseNativeDialog);
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += ".jpg";
    std::string error;
    if (!SaveJpegFile(canvas_->snapshot(), path.toStdString(), error)) {
        ShowDataError(this);
        return;
    }
    ++number;
}

void TForm2::exportPicture(const QString& filter, const QString& suffix) {
    QString path = QFileDialog::getSaveFileName(this, "Grafik speichern",
                                                QDir(folder_).filePath("grafik." + suffix), filter,
                                                nullptr, QFileDialog::DontUseNativeDialog);
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += "." + suffix;
    const QImage& picture = canvas_->image();
    std::string reason;
    const bool written = suffix == "pdf" ? writePdfPicture(picture, path, reason)
                                         : writePicture(picture, path.toStdString(), reason);
    if (!written) ShowDataError(this);
}

} // namespace quandril
