#include "graphics/ConicPlotter.h"

#include "graphics/GraphicsWindow.h"
#include "script/Interpreter.h"
#include "script/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace quandril {

namespace {

// The pixel abscissa of the world point (x, 0).
int px(const Interpreter& in, double x) {
    return WorldToPixel(in, x, 0).x;
}

// The step h checked against the span it has to cover.
double checkedStep(double h, double from, double to) {
    if (!std::isfinite(h) || h <= 0) throw FloatingPointFault();
    requirePieceCount((to - from) / h);
    return h;
}

// One half of a branch: from (from, sign·y(from)) with x growing by h, the
// last step clamped so that it ends exactly at `to`.
template <class Curve>
void drawHalf(Interpreter& in, double from, double to, double h, double sign, const Curve& y) {
    double x = from;
    PixelPoint previous = WorldToPixel(in, x, sign * checkFinite(y(x)));
    while (x < to) {
        const double next = std::min(x + h, to);
        // A step too small for the size of x would never get there.
        if (next <= x) throw FloatingPointFault();
        x = next;
        const PixelPoint current = WorldToPixel(in, x, sign * checkFinite(y(x)));
        in.canvas.moveTo(previous.x, previous.y);
        in.canvas.lineTo(current.x, current.y);
        previous = current;
    }
}

// Both halves, the upper one first.
template <class Curve>
void drawBranch(Interpreter& in, double from, double to, double h, const Curve& y) {
    drawHalf(in, from, to, h, 1.0, y);
    drawHalf(in, from, to, h, -1.0, y);
}

} // namespace

void requirePieceCount(double pieces) {
    if (!(pieces >= 0 && pieces <= MaxConicPieces)) throw FloatingPointFault();
}

void PlotEllipse(Interpreter& in, double a, double b) {
    // One pixel's worth of x.
    const double h = checkedStep(a / (px(in, a) - px(in, 0)), -a, a);
    const double aa = checkFinite(a * a);
    RestorePen(in);
    drawBranch(in, -a, a, h, [&](double x) { return b * std::sqrt(aa - x * x) / a; });
}

void PlotHyperbola(Interpreter& in, double a, double b) {
    const double e = in.drawing.halfWidth;
    // a divided by the pixels between the vertex and the window edge.
    const double h = checkedStep(a / (px(in, e) - px(in, a)), a, e);
    const double aa = checkFinite(a * a);
    const auto y = [&](double x) { return b * std::sqrt(x * x - aa) / a; };
    RestorePen(in);
    drawBranch(in, a, e, h, y);
    // The left branch starts on the curve at the window edge, not on the axis.
    drawBranch(in, -e, -a, h, y);
}

void PlotParabola(Interpreter& in, double p) {
    const double e = in.drawing.halfWidth;
    const double h = checkedStep(e / (px(in, e) - px(in, 0)), 0, e);
    RestorePen(in);
    drawBranch(in, 0, e, h, [&](double x) { return std::sqrt(2 * p * x); });
}

} // namespace quandril
