#include "raster/RasterCanvas.h"

#include <QVarLengthArray>

#include "graphics/SymbolFont.h"
#include "raster/PictureFrame.h"
#include "script/TextUtil.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>

namespace quandril {

namespace {

QColor qcolour(Colour c) {
    return QColor(c.r, c.g, c.b);
}

// Fonts of the scripts and the families installed in their place.
struct FontFamily {
    std::string_view name; // upper case
    const char* family;
};
constexpr std::array<FontFamily, 7> FontFamilies = {{
    {"ARIAL", "Liberation Sans"},
    {"SYMBOL", "Liberation Sans"},
    {"MS SANS SERIF", "Liberation Sans"},
    {"COURIER NEW", "Liberation Mono"},
    {"COURIER", "Liberation Mono"},
    {"MS LINEDRAW", "DejaVu Sans Mono"}, // the editor installs it as linedraw.ttf
    {"TIMES NEW ROMAN", "Liberation Serif"},
}};

QString familyOf(const std::string& name) {
    const std::string key = text::upper(text::trim(name));
    for (const auto& f : FontFamilies)
        if (f.name == key) return QString::fromLatin1(f.family);
    return QString::fromStdString(name);
}

// Font sizes are points on a 96 dots-per-inch screen.
int pixelSizeOf(int points) {
    return std::clamp((points * 96 + 36) / 72, 1, 2000);
}

// GDI boxes exclude their right and bottom edge; the outline of a one-pixel
// pen then runs on x1 and x2-1.
QRectF boxOf(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    return QRectF(x1, y1, std::max(0, x2 - x1 - 1), std::max(0, y2 - y1 - 1));
}

// Painting puts the pixel (x,y) where the square from (x,y) to (x+1,y+1) lies;
// the pixels of an outline on the box have their centres half a pixel further.
QPointF pixelCentre(QPointF p) {
    return p + QPointF(0.5, 0.5);
}

// The polar angle in degrees (counter-clockwise, y up) of the ray from the
// centre of the box through the pixel (x,y).
double rayAngle(const QRectF& box, int x, int y) {
    const QPointF d = pixelCentre(QPointF(x, y)) - pixelCentre(box.center());
    return std::atan2(-d.y(), d.x()) * 180.0 / std::numbers::pi;
}

// Where the ray at the polar angle meets the ellipse of the box.
QPointF pointOnEllipse(const QRectF& box, double degrees) {
    const double t = degrees * std::numbers::pi / 180.0;
    const double dx = std::cos(t), dy = std::sin(t);
    const double a = box.width() / 2, b = box.height() / 2;
    const double reach = a > 0 && b > 0 ? 1 / std::hypot(dx / a, dy / b) : 0;
    return pixelCentre(box.center()) + QPointF(reach * dx, -reach * dy);
}

// The sector from the centre between the rays at start and start + span,
// reaching well beyond the box and any pen.
QPainterPath sectorPath(const QRectF& box, double start, double span) {
    const double reach = 2 * (box.width() + box.height()) + 2000;
    const QPointF apex = pixelCentre(box.center());
    QPainterPath path(apex);
    constexpr int Steps = 64;
    for (int i = 0; i <= Steps; ++i) {
        const double t = (start + span * i / Steps) * std::numbers::pi / 180.0;
        path.lineTo(apex + QPointF(reach * std::cos(t), -reach * std::sin(t)));
    }
    path.closeSubpath();
    return path;
}

} // namespace

RasterCanvas::RasterCanvas(int size, double scale)
    : image_(size, size, QImage::Format_RGB32), scale_(scale) {
    image_.fill(Qt::white);
}

RasterCanvas::~RasterCanvas() {
    endPainting();
}

QPainter& RasterCanvas::painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, false);
        applyPen();
        applyBrush();
        painter_->setFont(qfont());
        // The painter has made the picture's pixels its own (no longer shared):
        // lines drawn past it go to the very same pixels.
        rows_ = {reinterpret_cast<std::uint32_t*>(image_.bits()), image_.bytesPerLine() / 4,
                 image_.width(), image_.height()};
    }
    return *painter_;
}

void RasterCanvas::endPainting() {
    if (painter_) painter_->end();
    painter_.reset();
    rows_ = {};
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
        p.setWidth(Dots(*this, pen_.width));
        // Wide pens are round at their ends and always solid, as on the classic screen.
        if (pen_.width > 1) {
            p.setCapStyle(Qt::RoundCap);
            p.setJoinStyle(Qt::RoundJoin);
        } else {
            p.setCapStyle(Qt::SquareCap);
            p.setJoinStyle(Qt::MiterJoin);
            if (pen_.style == PenStyle::Dotted) p.setDashPattern({3, 3});
        }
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
    QFont f(familyOf(font_.name));
    // Text in exact colours, as on the classic screen: a fill up to a border
    // colour then treats text like any line.
    f.setStyleStrategy(QFont::NoAntialias);
    f.setPixelSize(Dots(*this, pixelSizeOf(font_.size)));
    f.setBold(font_.bold);
    return f;
}

QString RasterCanvas::shownText(const std::string& text) const {
    return QString::fromStdString(isSymbolFont(font_.name) ? SymbolText(text) : text);
}

void RasterCanvas::setPen(const Pen& pen) {
    pen_ = pen;
    pen_.width = std::clamp(pen_.width, 1, 1000);
    penPixel_ = qRgb(pen_.colour.r, pen_.colour.g, pen_.colour.b);
    applyPen();
}

int RasterCanvas::solidPenDots() const {
    const bool dotted = pen_.style == PenStyle::Dotted && pen_.width == 1;
    if (pen_.style == PenStyle::Invisible || dotted || pen_.mode != PenMode::Copy) return 0;
    return Dots(*this, pen_.width);
}

bool RasterCanvas::thinLines() {
    return pen_.width == 1 && solidPenDots() == 1 && !painter().hasClipping();
}

void RasterCanvas::line(PixelPoint from, PixelPoint to, bool thin) {
    if (thin && ThinLineFits(rows_, from, to))
        DrawThinLine(rows_, from, to, penPixel_);
    else if (from.x == to.x && from.y == to.y)
        painter().drawPoint(from.x, from.y);
    else
        painter().drawLine(from.x, from.y, to.x, to.y);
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
    line({penX_, penY_}, {x, y}, thinLines());
    penX_ = x;
    penY_ = y;
}

// Thin lines go straight into the pixels. Other pens give the painter one call
// for all the lines; each is still stroked on its own, so the pixels are those
// of the single lines. Where that would not hold (a line of one pixel is a
// point, an inverting pen meets itself) they are drawn one by one.
void RasterCanvas::polyline(const std::vector<PixelPoint>& points) {
    if (points.size() >= 2 && thinLines()) {
        for (std::size_t i = 1; i < points.size(); ++i)
            line(points[i - 1], points[i], true);
        penX_ = points.back().x;
        penY_ = points.back().y;
        return;
    }
    const auto same = [](PixelPoint a, PixelPoint b) { return a.x == b.x && a.y == b.y; };
    const bool oneByOne = pen_.mode == PenMode::NotXor ||
                          std::adjacent_find(points.begin(), points.end(), same) != points.end();
    if (oneByOne || points.size() < 2) {
        Canvas::polyline(points);
        return;
    }
    QVarLengthArray<QLine, 256> lines;
    for (std::size_t i = 1; i < points.size(); ++i)
        lines.append(QLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y));
    painter().drawLines(lines.constData(), static_cast<int>(lines.size()));
    penX_ = points.back().x;
    penY_ = points.back().y;
}

void RasterCanvas::rectangle(int x1, int y1, int x2, int y2) {
    QPainter& p = painter();
    const bool wholePicture = std::min(x1, x2) == 0 && std::min(y1, y2) == 0 &&
                              std::max(x1, x2) == width() && std::max(y1, y2) == height();
    // The frame of every plot: strips along the edges, straight into the pixels.
    if (wholePicture && !brushSolid_ && !p.hasClipping() && PictureFrameFits(rows_, solidPenDots()))
        DrawPictureFrame(rows_, solidPenDots(), penPixel_);
    else
        p.drawRect(boxOf(x1, y1, x2, y2));
}

void RasterCanvas::ellipse(int x1, int y1, int x2, int y2) {
    painter().drawEllipse(boxOf(x1, y1, x2, y2));
}

void RasterCanvas::drawArcPath(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4,
                               bool pie) {
    const QRectF box = boxOf(x1, y1, x2, y2);
    const double start = rayAngle(box, x3, y3);
    double span = rayAngle(box, x4, y4) - start;
    if (span <= 0) span += 360;
    // Pixels whose centres lie right on a ray belong to the arc.
    const double margin = 180.0 / std::numbers::pi / std::max(1.0, box.width() + box.height());
    QPainter& p = painter();
    p.save();
    if (!pie) p.setBrush(Qt::NoBrush);
    // The part of the very ellipse that ellipse() draws: its pixels between
    // the two rays, so an arc lies exactly on its full figure.
    if (span + 2 * margin < 360) p.setClipPath(sectorPath(box, start - margin, span + 2 * margin));
    p.drawEllipse(box);
    p.setClipping(false);
    if (pie) {
        for (double angle : {start, start + span})
            p.drawLine(pixelCentre(box.center()), pointOnEllipse(box, angle));
    }
    p.restore();
}

void RasterCanvas::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    drawArcPath(x1, y1, x2, y2, x3, y3, x4, y4, false);
}

void RasterCanvas::pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    drawArcPath(x1, y1, x2, y2, x3, y3, x4, y4, true);
}

void RasterCanvas::floodFill(int x, int y, Colour border) {
    // Scanlines with an explicit stack of seeds (never recursion per pixel);
    // every pixel is filled at most once, so a region of the fill colour
    // itself is crossed like any other.
    endPainting();
    const int w = width(), h = height();
    if (x < 0 || y < 0 || x >= w || y >= h || !brushSolid_) return;
    const QRgb stop = qRgb(border.r, border.g, border.b) & 0xFFFFFF;
    const QRgb fill = qRgb(brushColour_.r, brushColour_.g, brushColour_.b);
    std::vector<std::uint8_t> done(static_cast<std::size_t>(w) * h, 0);
    auto row = [&](int py) { return reinterpret_cast<QRgb*>(image_.scanLine(py)); };
    auto fillable = [&](const QRgb* line, int px, int py) {
        return !done[static_cast<std::size_t>(py) * w + px] && (line[px] & 0xFFFFFF) != stop;
    };
    if (!fillable(row(y), x, y)) return;

    std::vector<std::pair<int, int>> seeds{{x, y}};
    while (!seeds.empty()) {
        const auto [sx, sy] = seeds.back();
        seeds.pop_back();
        QRgb* line = row(sy);
        if (!fillable(line, sx, sy)) continue;
        int left = sx, right = sx;
        while (left > 0 && fillable(line, left - 1, sy))
            --left;
        while (right < w - 1 && fillable(line, right + 1, sy))
            ++right;
        for (int px = left; px <= right; ++px) {
            line[px] = fill;
            done[static_cast<std::size_t>(sy) * w + px] = 1;
        }
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= h) continue;
            const QRgb* next = row(ny);
            bool inRun = false;
            for (int px = left; px <= right; ++px) {
                const bool f = fillable(next, px, ny);
                if (f && !inRun) seeds.emplace_back(px, ny);
                inRun = f;
            }
        }
    }
}

void RasterCanvas::textOut(int x, int y, const std::string& text) {
    QPainter& p = painter();
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QFont f = qfont();
    const QFontMetrics fm(f);
    const QString s = shownText(text);
    if (brushSolid_)
        p.fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), qcolour(brushColour_));
    p.setFont(f);
    p.setPen(qcolour(font_.colour));
    p.drawText(x, y + fm.ascent(), s);
    p.restore();
}

TextExtent RasterCanvas::textExtent(const std::string& text) {
    const QFontMetrics fm(qfont());
    return {fm.horizontalAdvance(shownText(text)), fm.height()};
}

Colour RasterCanvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return colours::White;
    const QRgb c = image_.pixel(x, y);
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
    if (picture.empty() || w <= 0 || h <= 0) return;
    QPainter& p = painter();
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (w == picture.width && h == picture.height) {
        // At its own size only the part inside the window is converted: a
        // large loaded picture need not be copied whole.
        const QRect visible = QRect(x, y, w, h).intersected(image_.rect());
        if (!visible.isEmpty())
            p.drawImage(visible.topLeft(), toQImage(picture, visible.translated(-x, -y)));
    } else {
        p.drawImage(QRect(x, y, w, h), toQImage(picture));
    }
    p.restore();
}

void RasterCanvas::fillAll(Colour colour) {
    endPainting();
    image_.fill(qcolour(colour));
}

QImage toQImage(const Picture& picture) {
    return toQImage(picture, QRect(0, 0, picture.width, picture.height));
}

QImage toQImage(const Picture& picture, const QRect& part) {
    const QRect area = part.intersected(QRect(0, 0, picture.width, picture.height));
    QImage img(std::max(1, area.width()), std::max(1, area.height()), QImage::Format_RGB32);
    if (area.isEmpty() ||
        picture.pixels.size() < static_cast<std::size_t>(picture.width) * picture.height) {
        img.fill(Qt::white);
        return img;
    }
    for (int y = 0; y < area.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const std::uint32_t* source =
            &picture.pixels[static_cast<std::size_t>(y + area.top()) * picture.width + area.left()];
        for (int x = 0; x < area.width(); ++x)
            line[x] = 0xFF000000u | source[x];
    }
    return img;
}

Picture fromQImage(const QImage& image) {
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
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
