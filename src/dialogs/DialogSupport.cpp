/*
 * Shared helpers for the dialogs: primary screen metrics, scale factors derived from them,
 * plain-text labels, an OK button, a grey background, caption width and on-screen placement.
 */
#include "dialogs/DialogSupport.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace quandril {

namespace {
// Room for the frame's icon and buttons beside the caption text.
constexpr int CaptionButtonsWidth = 110;
} // namespace

ScreenMetrics ScreenMetrics::primary() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, the defaults of 1024x768 at 96 dpi apply.
    if (!screen) return {};
    const QRect geometry = screen->geometry();
    return {geometry.width(), geometry.height(), screen->logicalDotsPerInch()};
}

DialogScale DialogScale::forScreen(const ScreenMetrics& screen) {
    DialogScale scale;
    // 1280x1024 at 96 dpi gives x = 1.25 and y = 1. 1920x1080 gives y = 1080/768 ≈ 1.41. At 120
    // dpi both factors are further multiplied by 0.8.
    if (screen.ratio() > 0.625)
        scale.x = screen.width / 1024.0;
    else
        scale.y = screen.height / 768.0;
    if (std::lround(screen.dotsPerInch) != 96) {
        scale.x *= 96 / screen.dotsPerInch;
        scale.y *= 96 / screen.dotsPerInch;
    }
    return scale;
}

int DialogScale::h(int length) const {
    return static_cast<int>(std::lround(length * x));
}

int DialogScale::v(int length) const {
    return static_cast<int>(std::lround(length * y));
}

QLabel* plainLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void addOkButton(QDialog& dialog, QBoxLayout& column) {
    auto* ok = new QPushButton("<OK>", &dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    column.addWidget(ok, 0, Qt::AlignHCenter);
}

void paintGrey(QWidget& dialog) {
    QPalette colours = dialog.palette();
    colours.setColor(QPalette::Window, QColor(210, 210, 210));
    dialog.setPalette(colours);
    dialog.setAutoFillBackground(true);
}

int captionWidth(const QWidget& dialog) {
    // The caption text is measured with Qt's title-bar font, plus fixed room for the icon and
    // buttons.
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    return metrics.horizontalAdvance(dialog.windowTitle()) + CaptionButtonsWidth;
}

void fitCaption(QWidget& dialog) {
    dialog.setMinimumWidth(captionWidth(dialog));
}

void placeDialog(QWidget& dialog, QPoint position) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        const QSize frame = dialog.frameGeometry().size();
        // The max keeps the upper bound at or above the lower one, so a frame larger than the area
        // is placed at the left or top edge.
        position.setX(std::clamp(position.x(), area.left(),
                                 std::max(area.left(), area.right() - frame.width())));
        position.setY(std::clamp(position.y(), area.top(),
                                 std::max(area.top(), area.bottom() - frame.height())));
    }
    dialog.move(position);
}

} // namespace quandril
