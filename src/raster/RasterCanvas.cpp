#include "raster/RasterCanvas.h"

#include <QFontMetrics>
#include <cmath>

namespace quandril {

namespace {
QColor qcolour(Colour c) { return QColor(c.r, c.g, c.b); }

// Angle in Qt's 1/16 degree units of the ray from the box centre towards (x,y), y up.
int rayAngle16(const QRectF& box, int x, int y) {
    const double dx = x - box.center().x();
    const double dy = box.center().y() - y;
    return static_cast<int>(std::lround(std::atan2(dy, dx) * 180.0 / M_PI * 16.0));
}

// Counter-clockwise span from start to end, a full turn when they coincide.
int span16(int start, int end) {
    int span = end - start;
    while (span <= 0) span += 360 * 16;
    return span;
}
} // namespace

RasterCanvas::RasterCanvas(int size) : image_(size, size, QImage::Format_RGB32) {
    image_.fill(Qt::white);
}

RasterCanvas::~RasterCanvas() { endPainting(); }

QPainter& RasterCanvas::painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
        applyPen();
        applyBrush();
        painter_->setFont(qfont());
    }
    return *painter_;
}

void RasterCanvas::endPainting() {
    if (painter_) painter_->end();
    painter_.reset();
}

const QImage& RasterCanvas::image() {
    endPainting();
    return image_;
}

void RasterCanvas::applyPen() {
    if (!painter_) return;
    if (pen_.style == PenStyle::Invisible) {
        painter_->setPen(Qt::NoPen);
    } else {
        QPen p(qcolour(pen_.colour));
        p.setWidth(pen_.width);
        p.setStyle(pen_.style == PenStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
        p.setCapStyle(Qt::SquareCap);
        p.setJoinStyle(Qt::MiterJoin);
        painter_->setPen(p);
    }
    painter_->setCompositionMode(pen_.mode == PenMode::NotXor
                                     ? QPainter::RasterOp_NotSourceXorDestination
                                     : QPainter::CompositionMode_SourceOver);
}

void RasterCanvas::applyBrush() {
    if (!painter_) return;
    painter_->setBrush(brushSolid_ ? QBrush(qcolour(brushColour_)) : QBrush(Qt::NoBrush));
}

QFont RasterCanvas::qfont() const {
    // Arial and Courier New resolve to their metric twins where they are missing.
    QString family = QString::fromStdString(font_.name);
    if (family == "Arial") family = "Liberation Sans";
    else if (family == "Courier New") family = "Liberation Mono";
    QFont f(family);
    f.setPointSize(font_.size > 0 ? font_.size : 1);
    f.setBold(font_.bold);
    return f;
}

void RasterCanvas::setPen(const Pen& pen) {
    pen_ = pen;
    pen_.width = std::max(1, pen_.width);
    applyPen();
}

void RasterCanvas::setBrush(bool solid, Colour colour) {
    brushSolid_ = solid;
    brushColour_ = colour;
    applyBrush();
}

void RasterCanvas::setFont(const Font& font) {
    font_ = font;
    if (painter_) painter_->setFont(qfont());
}

void RasterCanvas::moveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void RasterCanvas::lineTo(int x, int y) {
    painter().drawLine(penX_, penY_, x, y);
    penX_ = x;
    penY_ = y;
}

void RasterCanvas::rectangle(int x1, int y1, int x2, int y2) {
    painter().drawRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
}

void RasterCanvas::ellipse(int x1, int y1, int x2, int y2) {
    painter().drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
}

void RasterCanvas::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    QRectF box(QPointF(x1, y1), QPointF(x2 - 1, y2 - 1));
    int start = rayAngle16(box, x3, y3);
    painter().drawArc(box, start, span16(start, rayAngle16(box, x4, y4)));
}

void RasterCanvas::pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    QRectF box(QPointF(x1, y1), QPointF(x2 - 1, y2 - 1));
    int start = rayAngle16(box, x3, y3);
    painter().drawPie(box, start, span16(start, rayAngle16(box, x4, y4)));
}

void RasterCanvas::floodFill(int x, int y, Colour border) {
    // Scanline fill with an explicit stack: never recursion per pixel.
    endPainting();
    const int w = width(), h = height();
    if (x < 0 || y < 0 || x >= w || y >= h || !brushSolid_) return;
    const QRgb stop = qRgb(border.r, border.g, border.b) & 0xFFFFFF;
    const QRgb fill = qRgb(brushColour_.r, brushColour_.g, brushColour_.b);
    auto at = [&](int px, int py) -> QRgb& {
        return reinterpret_cast<QRgb*>(image_.scanLine(py))[px];
    };
    auto fillable = [&](int px, int py) {
        QRgb c = at(px, py) & 0xFFFFFF;
        return c != stop && c != (fill & 0xFFFFFF);
    };
    if (!fillable(x, y)) return;
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        auto [sx, sy] = stack.back();
        stack.pop_back();
        if (!fillable(sx, sy)) continue;
        int left = sx, right = sx;
        while (left > 0 && fillable(left - 1, sy)) --left;
        while (right < w - 1 && fillable(right + 1, sy)) ++right;
        for (int px = left; px <= right; ++px) at(px, sy) = fill;
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= h) continue;
            bool inRun = false;
            for (int px = left; px <= right; ++px) {
                bool f = fillable(px, ny);
                if (f && !inRun) stack.emplace_back(px, ny);
                inRun = f;
            }
        }
    }
}

void RasterCanvas::textOut(int x, int y, const std::string& text) {
    QPainter& p = painter();
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QFontMetrics fm(qfont());
    const QString s = QString::fromStdString(text);
    if (brushSolid_)
        p.fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), qcolour(brushColour_));
    p.setPen(qcolour(font_.colour));
    p.drawText(x, y + fm.ascent(), s);
    p.restore();
}

TextExtent RasterCanvas::textExtent(const std::string& text) {
    QFontMetrics fm(qfont());
    return {fm.horizontalAdvance(QString::fromStdString(text)), fm.height()};
}

Colour RasterCanvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return colours::White;
    QRgb c = image_.pixel(x, y);
    return {static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
            static_cast<std::uint8_t>(qBlue(c))};
}

void RasterCanvas::setPixel(int x, int y, Colour colour) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    endPainting();
    image_.setPixel(x, y, qRgb(colour.r, colour.g, colour.b));
}

Picture RasterCanvas::snapshot() const {
    const_cast<RasterCanvas*>(this)->endPainting();
    return fromQImage(image_);
}

void RasterCanvas::drawPicture(const Picture& picture, int x, int y, int w, int h) {
    if (picture.empty()) return;
    QPainter& p = painter();
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(QRect(x, y, w, h), toQImage(picture));
    p.restore();
}

void RasterCanvas::fillAll(Colour colour) {
    endPainting();
    image_.fill(qcolour(colour));
}

QImage toQImage(const Picture& picture) {
    QImage img(picture.width, picture.height, QImage::Format_RGB32);
    for (int y = 0; y < picture.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < picture.width; ++x)
            line[x] = 0xFF000000u | picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
    }
    return img;
}

Picture fromQImage(const QImage& image) {
    QImage img = image.convertToFormat(QImage::Format_RGB32);
    Picture pic{img.width(), img.height(), {}};
    pic.pixels.resize(static_cast<std::size_t>(pic.width) * pic.height);
    for (int y = 0; y < pic.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < pic.width; ++x)
            pic.pixels[static_cast<std::size_t>(y) * pic.width + x] = line[x] & 0xFFFFFF;
    }
    return pic;
}

} // namespace quandril
