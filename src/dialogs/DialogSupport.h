#pragma once
#include <QPoint>

class QBoxLayout;
class QDialog;
class QLabel;
class QString;
class QWidget;

namespace quandril {

// The screen the windows size themselves to, in logical pixels.
struct ScreenMetrics {
    int width = 1024;
    int height = 768;
    double dotsPerInch = 96;

    static ScreenMetrics primary();
    double ratio() const { return static_cast<double>(height) / width; }
};

// The input grid and the selection box grow with the screen: the width on
// wide screens, the height on the others, and both on screens that do not
// have 96 pixels per inch.
struct DialogScale {
    double x = 1, y = 1;

    static DialogScale forScreen(const ScreenMetrics& screen);
    int h(int length) const;
    int v(int length) const;
};

// A label that shows its text as it is: "<a>" in a script's text is no markup.
QLabel* plainLabel(QWidget* parent, const QString& text);

// The "<OK>" button of the script's own dialogs, the default for Enter,
// centred at the end of the dialog's column.
void addOkButton(QDialog& dialog, QBoxLayout& column);

// The grey of the script's own dialogs.
void paintGrey(QWidget& dialog);

// Dialogs must show their whole caption: a window narrower than its title
// would cut it off. The width the caption needs, and a dialog whose layout
// sizes it kept at least that wide.
int captionWidth(const QWidget& dialog);
void fitCaption(QWidget& dialog);

// Moves the dialog's frame to the position, kept on the screen.
void placeDialog(QWidget& dialog, QPoint position);

} // namespace quandril
