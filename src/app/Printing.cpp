/*
 * Prints help text, editor pages, pictures and the library list through a PrintJob, which opens
 * the painter on the first page and calls newPage for each later page. Text documents are laid out
 * at the printable area's size and drawn one area-high slice per sheet by printDocument. The help
 * text is instead drawn line by line at fixed line heights. Each public function makes its own
 * job, so one call is one print job, and it returns false as soon as a page cannot be started.
 */
#include "app/Printing.h"

#include "editor/PrintPages.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <cmath>
#include <memory>

namespace quandril {

namespace {

constexpr int HelpPointSize = 10;
// The page height divided by this gives the help line height.
constexpr int HelpLinesPerPage = 74;
constexpr int HelpFirstLine = 2; // line heights above the first line
constexpr int CaptionPointSize = 14;
// The share of page width and, for tall pictures, of page height used by captioned pictures.
constexpr double PausePictureShare = 0.6;

// Distances that were given in the units of a 600 dots-per-inch printer.
double printerUnits(const QPrinter& printer, double units) {
    // For example, 400 units on a 300 dpi printer become 200 device pixels.
    return units * printer.resolution() / 600.0;
}

// A painter on the printer that starts the next page for every page after
// the first, so a job holds exactly the pages printed.
class PrintJob {
public:
    explicit PrintJob(QPrinter& printer) : printer_(printer) {}

    // False when the printer cannot be used.
    bool startPage() {
        // The first call begins painting, which opens the job; later calls start a new sheet. The
        // job ends when painter_ is destroyed.
        if (!painter_.isActive()) return painter_.begin(&printer_);
        return printer_.newPage();
    }
    QPainter& painter() { return painter_; }
    QSizeF page() const { return {double(printer_.width()), double(printer_.height())}; }

private:
    QPrinter& printer_;
    QPainter painter_;
};

// The document laid out for the area's width and printed a page at a time,
// each sheet showing the next area-high slice; lines are not cut in two.
bool printDocument(PrintJob& job, QPrinter& printer, QTextDocument& doc, const QRectF& area) {
    // Laying out against the printer makes text metrics follow the printer resolution.
    doc.documentLayout()->setPaintDevice(&printer);
    doc.setDocumentMargin(0);
    // The page size makes the layout break into area-high pages, which pageCount then counts.
    doc.setPageSize(area.size());
    for (int i = 0; i < doc.pageCount(); ++i) {
        if (!job.startPage()) return false;
        QPainter& painter = job.painter();
        painter.save();
        // Shifting up by i area heights brings page i's slice to the area top; with top 50 and
        // height 1000, page 2 is offset by 50 − 2000 and clipped to document y 2000–3000.
        painter.translate(area.left(), area.top() - i * area.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, i * area.height(), area.width(), area.height());
        painter.setClipRect(context.clip);
        doc.documentLayout()->draw(&painter, context);
        painter.restore();
    }
    return true;
}

// Scales the picture to width, keeping its aspect ratio. If it comes out taller than maxHeight, it
// is scaled to shrunkHeight instead: a 400×800 picture at width 1000 with maxHeight 1200 becomes
// 600×1200.
QSizeF fitted(const QImage& picture, double width, double maxHeight, double shrunkHeight) {
    const double ratio = double(picture.height()) / picture.width();
    double height = width * ratio;
    if (height > maxHeight) {
        height = shrunkHeight;
        width = height / ratio;
    }
    return {width, height};
}

bool printEditorPages(QPrinter& printer, const std::vector<std::string>& pages, const QFont& font,
                      const ConfirmPage& confirm) {
    PrintJob job(printer);
    const QSizeF page = job.page();
    // Rounded 8% of the width; a 4960-wide page gives 397 left and 99 top.
    const double left = std::round(page.width() * 8 / 100);
    const double top = std::round(left / 4);
    // Only left and top margins are kept; the area runs to the right and bottom edges.
    const QRectF area(left, top, page.width() - left, page.height() - top);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        // Declining stops the loop but still returns true, and pages already printed stay in the
        // job.
        if (!confirm(number)) break;
        QTextDocument doc;
        doc.setDefaultFont(font);
        doc.setPlainText("<Seite " + QString::number(number) + ">\n" +
                         QString::fromStdString(pages[i]));
        if (!printDocument(job, printer, doc, area)) return false;
    }
    return true;
}

} // namespace

bool PrintHelpText(QPrinter& printer, const QString& help, const QFont& helpFont) {
    PrintJob job(printer);
    QFont font(helpFont);
    font.setPointSize(HelpPointSize);
    const double left = printerUnits(printer, 400);
    const double lineHeight = std::round(job.page().height() / HelpLinesPerPage);
    // 72 printable lines per sheet.
    const int linesPerSheet = HelpLinesPerPage - HelpFirstLine;
    const double ascent = QFontMetricsF(font, &printer).ascent();
    auto startSheet = [&] {
        if (!job.startPage()) return false;
        job.painter().setFont(font);
        return true;
    };
    for (const auto& page : editor::SplitHelpPages(help.toStdString())) {
        if (!startSheet()) return false;
        int row = 0;
        for (const std::string& line : page) {
            // A help page longer than a sheet continues on a new sheet, again two line heights
            // from the top.
            if (row == linesPerSheet) {
                if (!startSheet()) return false;
                row = 0;
            }
            const double top = (HelpFirstLine + row++) * lineHeight;
            // drawText takes a baseline, so the ascent is added to put the line's top at top.
            job.painter().drawText(QPointF(left, top + ascent), QString::fromStdString(line));
        }
    }
    return true;
}

bool PrintEditorText(QPrinter& printer, const QString& text, const QFont& font,
                     const ConfirmPage& confirm) {
    return printEditorPages(printer, editor::SplitEditorPages(text.toStdString()), font, confirm);
}

bool PrintEditorSelection(QPrinter& printer, const QString& selection, const QFont& font,
                          const ConfirmPage& confirm) {
    return printEditorPages(printer, {selection.toStdString()}, font, confirm);
}

bool PrintPicture(QPrinter& printer, const QImage& picture) {
    PrintJob job(printer);
    // A null picture returns false before any page is begun.
    if (picture.isNull() || !job.startPage()) return false;
    const QSizeF page = job.page();
    // maxHeight and shrunkHeight are both the page height, so a tall picture is made exactly
    // page-high.
    const QSizeF size = fitted(picture, page.width(), page.height(), page.height());
    job.painter().drawImage(QRectF(QPointF(0, 0), size), picture);
    return true;
}

bool PrintPictureWithCaption(QPrinter& printer, const QImage& picture, const QString& caption) {
    PrintJob job(printer);
    if (picture.isNull() || !job.startPage()) return false;
    const QSizeF page = job.page();
    const QSizeF size = fitted(picture, PausePictureShare * page.width(), page.height(),
                               PausePictureShare * page.height());
    const double at = printerUnits(printer, 500);
    job.painter().drawImage(QRectF(QPointF(at, at), size), picture);
    QFont font("Liberation Sans", CaptionPointSize);
    job.painter().setFont(font);
    // The caption's top is 150 units below the picture, with its baseline one ascent lower.
    const double captionTop = at + size.height() + printerUnits(printer, 150);
    job.painter().drawText(QPointF(at, captionTop + QFontMetricsF(font, &printer).ascent()),
                           caption);
    return true;
}

bool PrintLibraryList(QPrinter& printer, const QTextDocument& list) {
    PrintJob job(printer);
    const QSizeF page = job.page();
    const double margin = std::round(page.width() * 6 / 100);
    // A clone is printed because printDocument changes the layout device, margin and page size,
    // leaving the shown list as it is.
    const std::unique_ptr<QTextDocument> doc(list.clone());
    return printDocument(
        job, printer, *doc,
        QRectF(margin, margin, page.width() - 2 * margin, page.height() - 2 * margin));
}

} // namespace quandril
