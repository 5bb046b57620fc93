#pragma once
#include <QFrame>
#include <functional>

class QImage;
class QLabel;

namespace quandril {

// Panel3: the black frame floating over the editor with the picture Image1
// 4 pixels inside it. A left drag moves the panel, a right click asks for
// the world coordinates of the clicked picture pixel.
class GraphicsPanel : public QFrame {
public:
    // side: the picture's side in device pixels; ratio: the device pixel ratio.
    GraphicsPanel(QWidget* parent, int side, double ratio);

    // Shows the picture at one device pixel per picture pixel.
    void showPicture(const QImage& picture);
    QLabel* picture() const { return Image1; }

    // Called after a drag has moved the panel.
    std::function<void()> onMoved;
    // Called with the picture pixel and the screen position of a right click.
    std::function<void(QPoint pixel, QPoint globalPos)> onRightClick;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint toPicturePixel(QPoint logical) const;

    QLabel* Image1;
    double ratio_;
    std::optional<QPoint> dragOffset_;
};

} // namespace quandril
