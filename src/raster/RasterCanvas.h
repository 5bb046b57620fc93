#pragma once
#include "graphics/Canvas.h"
#include "raster/ThinLine.h"

#include <QImage>
#include <QPainter>
#include <memory>

namespace quandril {

// The canvas on a 24-bit picture, painted with QPainter. Coordinates follow
// the classic GDI rules: a rectangle or ellipse covers x1..x2-1, y1..y2-1;
// a line covers both end pixels; arcs run counter-clockwise between rays.
class RasterCanvas : public Canvas {
public:
    // scale: device pixels per standard pixel (the screen's pixel ratio).
    explicit RasterCanvas(int size, double scale = 1.0);
    ~RasterCanvas() override;

    int width() const override { return image_.width(); }
    int height() const override { return image_.height(); }
    double scale() const override { return scale_; }

    void setPen(const Pen& pen) override;
    Pen pen() const override { return pen_; }
    void setBrush(bool solid, Colour colour) override;
    void setFont(const Font& font) override;
    Font font() const override { return font_; }

    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void polyline(const std::vector<PixelPoint>& points) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void floodFill(int x, int y, Colour border) override;

    void textOut(int x, int y, const std::string& text) override;
    TextExtent textExtent(const std::string& text) override;

    Colour pixel(int x, int y) const override;
    void setPixel(int x, int y, Colour colour) override;

    Picture snapshot() const override;
    void drawPicture(const Picture& picture, int x, int y, int w, int h) override;
    void fillAll(Colour colour) override;

    // The picture as it is now (finishes pending painting).
    const QImage& image();

private:
    QPainter& painter();
    void endPainting();
    void applyPen();
    // The pen's width in the picture's pixels when it paints plain solid
    // colour (copy mode, no dots); 0 otherwise.
    int solidPenDots() const;
    // Whether lines are drawn right into the pixels (the pen of one pixel in
    // copy mode, nothing clipping): far faster than the painter, same pixels.
    bool thinLines();
    void line(PixelPoint from, PixelPoint to, bool thin);
    void applyBrush();
    QFont qfont() const;
    QString shownText(const std::string& text) const;
    // The arc (or pie) of the box from the start ray to the end ray: the
    // pixels of ellipse() on the same box that lie between the rays.
    void drawArcPath(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, bool pie);

    QImage image_;
    double scale_ = 1.0;
    std::unique_ptr<QPainter> painter_;
    PixelRows rows_; // the painter's pixels while it paints
    Pen pen_;
    std::uint32_t penPixel_ = 0xFF000000u;
    bool brushSolid_ = false;
    Colour brushColour_ = colours::White;
    Font font_;
    int penX_ = 0, penY_ = 0;
};

QImage toQImage(const Picture& picture);
// The part of the picture inside the rectangle (clipped to the picture).
QImage toQImage(const Picture& picture, const QRect& part);
Picture fromQImage(const QImage& image);

} // namespace quandril
