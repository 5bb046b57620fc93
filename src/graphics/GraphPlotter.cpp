#include "graphics/GraphPlotter.h"

#include "graphics/GraphicsWindow.h"
#include "numerics/Angles.h"
#include "numerics/Calculus.h"
#include "numerics/FunctionOfX.h"
#include "script/Interpreter.h"

#include <algorithm>
#include <cmath>

namespace quandril {

namespace {

// Lines between consecutive pixels; moves the pen only where a piece starts.
class PolylinePen {
public:
    explicit PolylinePen(Canvas& canvas) : canvas_(canvas) {}
    void line(PixelPoint from, PixelPoint to) {
        if (!atValid_ || at_.x != from.x || at_.y != from.y) canvas_.moveTo(from.x, from.y);
        canvas_.lineTo(to.x, to.y);
        at_ = to;
        atValid_ = true;
    }

private:
    Canvas& canvas_;
    PixelPoint at_;
    bool atValid_ = false;
};

// The sampling loop shared by all plots. sample(x) gives F(x) (or F'(x)),
// place(x, y) the pixel of a sample. The probes left and right of the previous
// sample are needed only where the curve meets a gap, so they are evaluated
// only there: every evaluation depends on x alone.
template <class Sample, class Place>
void plotSamples(Interpreter& in, Sample&& sample, Place&& place, bool limitY,
                 const PlotInterval* interval) {
    const int s = in.drawing.pixelSize;
    const double b = in.drawing.halfWidth;
    const double h = 2 * b / s;
    const double jumpLimit = 2 * b;
    auto value = [&](double x) {
        FunctionValue v = sample(x);
        if (limitY) v.y = std::clamp(v.y, -b, b);
        return v;
    };
    auto inInterval = [&](double x) {
        return interval == nullptr || (interval->from <= x && x <= interval->to);
    };

    in.canvas.setPen(CurrentPen(in.drawing));
    PolylinePen pen(in.canvas);
    double xp = -b;
    FunctionValue p = value(xp);
    PixelPoint pp = place(xp, p.y);
    for (int i = 1; i <= s; ++i) {
        // Computed from the column, not summed, so the samples do not drift.
        const double x = -b + 2 * b * i / s;
        FunctionValue c = value(x);
        bool join = p.ok && c.ok;
        if (!p.ok && c.ok) {
            // Out of a gap: start at the edge the curve comes from, or on the axis.
            const double yR = sample(xp + 2 * h).y;
            if (std::fabs(yR) < std::fabs(c.y))
                c.y = yR >= c.y ? -b : b;
            else if (std::fabs(yR) > std::fabs(c.y) && std::fabs(c.y) != b && std::fabs(p.y) != b)
                c.y = 0;
        } else if (p.ok && !c.ok) {
            // Into a gap: continue to the edge the curve heads for, or to the axis.
            const double yL = sample(xp - 2 * h).y;
            if (std::fabs(yL) < std::fabs(p.y)) {
                c.y = yL >= p.y ? -b : b;
                join = true;
            } else if (std::fabs(yL) > std::fabs(p.y) && std::fabs(c.y) != b &&
                       std::fabs(p.y) != b) {
                c.y = 0;
                join = true;
            }
        }
        const PixelPoint cp = place(x, c.y);
        if (join && std::fabs(c.y - p.y) < jumpLimit && inInterval(x)) pen.line(pp, cp);
        xp = x;
        p = c;
        pp = cp;
    }
    // The error flag tells about the last sample, whatever a probe said after it.
    in.errorFlag = !p.ok;
    RedrawPlotFrame(in);
}

} // namespace

void PlotGraph(Interpreter& in, const std::string& formula, const PlotInterval* interval) {
    FunctionOfX f(in, formula);
    plotSamples(
        in, [&](double x) { return f(x); },
        [&](double x, double y) { return WorldToPixel(in, x, y); }, true, interval);
}

void PlotDerivativeGraph(Interpreter& in, const std::string& formula,
                         const PlotInterval* interval) {
    FunctionOfX f(in, formula);
    plotSamples(
        in, [&](double x) { return PlotDerivative(f, x); },
        [&](double x, double y) { return WorldToPixel(in, x, y); }, true, interval);
}

void PlotMovedGraph(Interpreter& in, const std::string& formula, double u, double v, double w) {
    const double t = Radians(w);
    const double cosT = std::cos(t);
    const double sinT = std::sin(t);
    FunctionOfX f(in, formula);
    plotSamples(
        in, [&](double x) { return f(x); },
        [&](double x, double y) {
            return WorldToPixel(in, x * cosT - y * sinT + u, x * sinT + y * cosT + v);
        },
        false, nullptr);
}

void RedrawPlotFrame(Interpreter& in) {
    Canvas& c = in.canvas;
    c.setPen(Pen{3, colours::Blue, PenStyle::Solid, PenMode::Copy});
    c.setBrush(false);
    c.rectangle(0, 0, in.drawing.pixelSize, in.drawing.pixelSize);
    RestorePen(in);
}

} // namespace quandril
