#pragma once
#include <QString>
#include <functional>

class QFont;
class QImage;
class QPrinter;
class QTextDocument;

// Printing from the editor on a printer the window has set up (print dialog,
// or a PDF file). Each function prints one job and returns false when the
// printer cannot be used.
namespace quandril {

// The help text in its own font at 10 points, 74 line heights to the page,
// the first line two line heights from the top; a line that starts with "."
// ends a page and is not printed, and a page that is full goes on on the next.
bool PrintHelpText(QPrinter& printer, const QString& help, const QFont& helpFont);

// Asked before page n (from 1) of the editor text is printed, normally with
// the print dialog; false ends printing.
using ConfirmPage = std::function<bool(int page)>;

// The editor text split at its page separators, each page in the given font
// under the header "<Seite n>", inside margins of 8/100 of the page width at
// the left and a quarter of that at the top. The confirmed pages make one job,
// so the printer is set up by the first confirmation; a page longer than the
// paper continues on the next sheet.
bool PrintEditorText(QPrinter& printer, const QString& text, const QFont& font,
                     const ConfirmPage& confirm);

// The selection alone, as page 1 in the same way, separators and all.
bool PrintEditorSelection(QPrinter& printer, const QString& selection, const QFont& font,
                          const ConfirmPage& confirm);

// The picture as wide as the page (as high as the page when it is taller).
bool PrintPicture(QPrinter& printer, const QImage& picture);

// The picture of a pause: 0.6 of the page wide, with the caption
// ("Grafik N") in 14 points below it.
bool PrintPictureWithCaption(QPrinter& printer, const QImage& picture, const QString& caption);

// The library list with margins of 6/100 of the page width on all sides.
bool PrintLibraryList(QPrinter& printer, const QTextDocument& list);

} // namespace quandril
