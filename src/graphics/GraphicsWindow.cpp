#include "graphics/GraphicsWindow.h"

#include "script/Interpreter.h"

#include <algorithm>
#include <cmath>

namespace quandril {

namespace {
// Rounds half to even and keeps far-away world points representable.
int toPixel(double v) {
    return static_cast<int>(std::nearbyint(std::clamp(v, -1e9, 1e9)));
}
} // namespace

PixelPoint WorldToPixel(const Interpreter& in, double x, double y) {
    const double b = in.drawing.halfWidth;
    const double s = in.drawing.pixelSize;
    return {toPixel((b + x) * s / (2 * b)), toPixel(s - (b + y) * s / (2 * b))};
}

WorldPoint PixelToWorld(const Interpreter& in, int px, int py) {
    const double b = in.drawing.halfWidth;
    const double s = in.drawing.pixelSize;
    return {(2 * b * px - b * s) / s, (-2 * b * py + b * s) / s};
}

void PointMark(Interpreter& in, int px, int py, char name) {
    auto& st = in.drawing;
    if (st.noPointMarks) return;
    Canvas& c = in.canvas;
    Pen pen = c.pen();
    pen.colour = st.pointColour;
    pen.width = 2;
    c.setPen(pen);
    Font font = c.font();
    font.colour = st.pointColour;
    c.setFont(font);
    c.moveTo(px - 3, py);
    c.lineTo(px + 3, py);
    c.moveTo(px, py - 3);
    c.lineTo(px, py + 3);
    c.setBrush(false);
    c.textOut(px, py, std::string(1, name));
    c.moveTo(px, py);
    pen.width = st.penWidth;
    pen.colour = st.penColour;
    c.setPen(pen);
}

void MarkPlanePoint(Interpreter& in, char name) {
    const auto& p = in.points.plane(name);
    PixelPoint px = WorldToPixel(in, p.x, p.y);
    PointMark(in, px.x, px.y, name);
}

void ClearPicture(Interpreter& in) {
    Canvas& c = in.canvas;
    Pen pen = c.pen();
    Pen white = pen;
    white.colour = colours::White;
    white.style = PenStyle::Solid;
    c.setPen(white);
    c.setBrush(true, colours::White);
    c.rectangle(0, 0, c.width(), c.height());
    c.setBrush(false);
    c.setPen(pen);
}

} // namespace quandril
