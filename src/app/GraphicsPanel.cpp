/*
 * Builds the floating black frame with its picture label and handles the label's mouse events. The
 * picture is kept in device pixels and shown at the device pixel ratio, so the label's logical
 * side is side / ratio, and mouse positions are scaled back by the ratio before reaching
 * onRightClick. A plain left press records the drag offset, moves make the panel follow the
 * pointer, and the release ends the drag and calls onMoved.
 */
#include "app/GraphicsPanel.h"

#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <cmath>

namespace quandril {

namespace {
constexpr int Margin = 4;
}

GraphicsPanel::GraphicsPanel(QWidget* parent, int side, double ratio)
    : QFrame(parent), ratio_(ratio) {
    setObjectName("Panel3");
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    // Rounded logical side: side 1000 at ratio 1.5 gives 667. The frame is 3 margins larger,
    // leaving 4 pixels left of and above the picture and 8 to the right and below.
    const int logical = static_cast<int>(std::lround(side / ratio));
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(Margin, Margin, logical, logical);
    Image1->installEventFilter(this);
    resize(logical + 3 * Margin, logical + 3 * Margin);
}

void GraphicsPanel::showPicture(const QImage& picture) {
    QPixmap pixmap = QPixmap::fromImage(picture);
    pixmap.setDevicePixelRatio(ratio_);
    Image1->setPixmap(pixmap);
}

QPoint GraphicsPanel::toPicturePixel(QPoint logical) const {
    // Floors the scaled position: logical 10 at ratio 1.5 gives picture pixel 15, and 11 gives 16.
    return {static_cast<int>(std::floor(logical.x() * ratio_)),
            static_cast<int>(std::floor(logical.y() * ratio_))};
}

bool GraphicsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Image1) return QFrame::eventFilter(watched, event);
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Only presses without any modifier start a drag or ask for coordinates.
    const bool alone = mouse->modifiers() == Qt::NoModifier;
    if (type == QEvent::MouseButtonPress && alone && mouse->button() == Qt::RightButton) {
        if (onRightClick)
            onRightClick(toPicturePixel(mouse->position().toPoint()),
                         mouse->globalPosition().toPoint());
        return true;
    }
    if (type == QEvent::MouseButtonPress && alone && mouse->button() == Qt::LeftButton) {
        // Pointer's screen position minus the panel's position; moving to the pointer minus this
        // offset keeps the grab point under the pointer.
        dragOffset_ = mouse->globalPosition().toPoint() - pos();
        return true;
    }
    if (type == QEvent::MouseMove && dragOffset_) {
        move(mouse->globalPosition().toPoint() - *dragOffset_);
        return true;
    }
    // A release of any button ends a drag in progress, and onMoved runs only after a drag was
    // started.
    if (type == QEvent::MouseButtonRelease && dragOffset_) {
        dragOffset_.reset();
        if (onMoved) onMoved();
        return true;
    }
    return false;
}

} // namespace quandril
