/*
 * Converts between world coordinates and canvas pixels, keeps the canvas pen and font in step with
 * the interpreter's drawing state, and draws point marks and the cleared picture. The helpers that
 * change the canvas pen end with RestorePen, so later drawing uses the pen built from DrawingState
 * again. The font helpers copy the current canvas font and change one field each.
 */
#include "graphics/GraphicsWindow.h"

#include "script/Interpreter.h"

#include <algorithm>
#include <cmath>

namespace quandril {

namespace {
// Rounds half to even and keeps far-away world points representable.
int toPixel(double v) {
    // NaN has no pixel position, so it maps to 0; the clamp keeps the int conversion in range.
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::nearbyint(std::clamp(v, -1e9, 1e9)));
}
} // namespace

PixelPoint WorldToPixel(const Interpreter& in, double x, double y) {
    const double b = in.drawing.halfWidth;
    const double s = in.drawing.pixelSize;
    // Example with b = 10 and S = 500: x = 0 gives column 250, y = 10 gives row 0 at the top, and
    // y = -10 gives row 500.
    return {toPixel((b + x) * s / (2 * b)), toPixel(s - (b + y) * s / (2 * b))};
}

WorldPoint PixelToWorld(const Interpreter& in, int px, int py) {
    const double b = in.drawing.halfWidth;
    const double s = in.drawing.pixelSize;
    // Inverse of WorldToPixel without rounding: with b = 10 and S = 500, pixel 250 gives world 0.
    return {(2 * b * px - b * s) / s, (-2 * b * py + b * s) / s};
}

void DrawWorldLine(Interpreter& in, WorldPoint from, WorldPoint to) {
    const PixelPoint a = WorldToPixel(in, from.x, from.y);
    const PixelPoint b = WorldToPixel(in, to.x, to.y);
    in.canvas.moveTo(a.x, a.y);
    in.canvas.lineTo(b.x, b.y);
}

Pen CurrentPen(const DrawingState& st) {
    return Pen{st.penWidth, st.penColour, st.penVisible ? PenStyle::Solid : PenStyle::Invisible,
               PenMode::Copy};
}

void RestorePen(Interpreter& in) {
    in.canvas.setPen(CurrentPen(in.drawing));
}

void SetFontSize(Interpreter& in, int nominal) {
    Font f = in.canvas.font();
    f.size = in.drawing.canvasFontSize(nominal);
    in.canvas.setFont(f);
}

void SetFontColour(Interpreter& in, Colour colour) {
    Font f = in.canvas.font();
    f.colour = colour;
    in.canvas.setFont(f);
}

void SetFontBold(Interpreter& in, bool bold) {
    Font f = in.canvas.font();
    f.bold = bold;
    in.canvas.setFont(f);
}

void PointMark(Interpreter& in, int px, int py, char name) {
    PointMarkIn(in, px, py, name, in.drawing.pointColour);
}

void PointMarkIn(Interpreter& in, int px, int py, char name, Colour colour) {
    if (in.drawing.noPointMarks) return;
    Canvas& c = in.canvas;
    Pen pen = CurrentPen(in.drawing);
    pen.colour = colour;
    // The cross is always two pixels wide, whatever PenWidth is.
    pen.width = 2;
    c.setPen(pen);
    SetFontColour(in, colour);
    const int arm = Dots(c, 3);
    c.moveTo(px - arm, py);
    c.lineTo(px + arm, py);
    c.moveTo(px, py - arm);
    c.lineTo(px, py + arm);
    c.setBrush(false);
    if (name != Unnamed) c.textOut(px, py, std::string(1, name));
    // Leaves the current position at the point, so a following lineTo starts there.
    c.moveTo(px, py);
    RestorePen(in);
}

void MarkPlanePoint(Interpreter& in, char name) {
    const auto& p = in.points.plane(name);
    PixelPoint px = WorldToPixel(in, p.x, p.y);
    PointMark(in, px.x, px.y, name);
}

void ClearPicture(Interpreter& in) {
    Canvas& c = in.canvas;
    // A white pen as well, so the rectangle's outline leaves no line.
    c.setPen(Pen{1, colours::White, PenStyle::Solid, PenMode::Copy});
    c.setBrush(true, colours::White);
    c.rectangle(0, 0, c.width(), c.height());
    c.setBrush(false);
    RestorePen(in);
}

void ResetDrawingForScript(Interpreter& in) {
    DrawingState& st = in.drawing;
    st.resetForScript();
    // Bold only with BoldSwitch on and a small screen, the same rule TXG applies to a zero step.
    st.savedBold = st.boldSwitch && !st.largeScreen;
    SetFontBold(in, st.savedBold);
}

} // namespace quandril
