#include "graphics/GraphPlotter.h"

#include "graphics/GraphicsWindow.h"
#include "numerics/Angles.h"
#include "numerics/Calculus.h"
#include "numerics/FunctionOfX.h"
#include "script/Interpreter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace quandril {

namespace {

// Collects the lines of a plot into pieces, each drawn with one call: a piece
// goes on while the next line starts where the last one ended.
class PiecePen {
public:
    explicit PiecePen(Canvas& canvas) : canvas_(canvas) {}
    void line(PixelPoint from, PixelPoint to) {
        if (piece_.empty() || piece_.back().x != from.x || piece_.back().y != from.y) {
            flush();
            piece_.push_back(from);
        }
        piece_.push_back(to);
    }
    void flush() {
        if (!piece_.empty()) canvas_.polyline(piece_);
        piece_.clear();
    }

private:
    Canvas& canvas_;
    std::vector<PixelPoint> piece_;
};

// The last defined point between a defined sample at `inside` and an
// undefined one at `outside`, found by halving, when the function has a
// limit there within the window: its changes shrink as the edge comes nearer
// (over distances of 2^-10, 2^-20 and 2^-30 columns). Poles and logarithms
// never settle, so they keep their run to the window edge.
template <class Sample>
std::optional<WorldPoint> settledDomainEnd(Sample& sample, double inside, double outside, double b,
                                           double column) {
    for (;;) {
        const double mid = (inside + outside) / 2;
        if (mid == inside || mid == outside) break;
        (sample(mid).ok ? inside : outside) = mid;
    }
    const double towardsInside = inside < outside ? -column : column;
    const FunctionValue end = sample(inside);
    const FunctionValue near[3] = {sample(inside + towardsInside * 0x1p-10),
                                   sample(inside + towardsInside * 0x1p-20),
                                   sample(inside + towardsInside * 0x1p-30)};
    if (!end.ok || !near[0].ok || !near[1].ok || !near[2].ok || !(std::fabs(end.y) < b))
        return std::nullopt;
    const double farChange = std::fabs(near[0].y - near[1].y);
    const double nearChange = std::fabs(near[1].y - near[2].y);
    if (!(nearChange <= farChange / 4)) return std::nullopt;
    return WorldPoint{inside, end.y};
}

// The sampling loop shared by all plots. sampleBlock gives F (or F') at all
// columns, a block of evaluations at a time; sample(x) gives one value for
// the probes left and right of the previous sample, needed only where the
// curve meets a gap. place(x, y) is the pixel of a sample.
template <class SampleBlock, class Sample, class Place>
void plotSamples(Interpreter& in, SampleBlock&& sampleBlock, Sample&& sample, Place&& place,
                 bool limitY, const PlotInterval* interval) {
    const int s = in.drawing.pixelSize;
    const double b = in.drawing.halfWidth;
    const double h = 2 * b / s;
    const double jumpLimit = 2 * b;
    auto inInterval = [&](double x) {
        return interval == nullptr || (interval->from <= x && x <= interval->to);
    };

    // Computed from the column, not summed, so the samples do not drift.
    std::vector<double> xs(s + 1);
    xs[0] = -b;
    for (int i = 1; i <= s; ++i)
        xs[i] = -b + 2 * b * i / s;
    std::vector<FunctionValue> values(s + 1);
    sampleBlock(xs.data(), s + 1, values.data());
    if (limitY) {
        for (FunctionValue& v : values)
            v.y = std::clamp(v.y, -b, b);
    }

    in.canvas.setPen(CurrentPen(in.drawing));
    PiecePen pen(in.canvas);
    double xp = xs[0];
    FunctionValue p = values[0];
    PixelPoint pp = place(xp, p.y);
    for (int i = 1; i <= s; ++i) {
        const double x = xs[i];
        FunctionValue c = values[i];
        double xc = x;
        bool join = p.ok && c.ok;
        if (!p.ok && c.ok) {
            // Out of a gap: start at the edge the curve comes from, or on the
            // axis; where the domain simply begins, at its first point.
            const double yR = sample(xp + 2 * h).y;
            if (std::fabs(yR) < std::fabs(c.y)) {
                if (const auto start = settledDomainEnd(sample, x, xp, b, h)) {
                    xc = start->x;
                    c.y = start->y;
                } else {
                    c.y = yR >= c.y ? -b : b;
                }
            } else if (std::fabs(yR) > std::fabs(c.y) && std::fabs(c.y) != b &&
                       std::fabs(p.y) != b) {
                c.y = 0;
            }
        } else if (p.ok && !c.ok) {
            // Into a gap: continue to the edge the curve heads for, or to the
            // axis; where the domain simply ends, to its last point.
            const double yL = sample(xp - 2 * h).y;
            if (std::fabs(yL) < std::fabs(p.y)) {
                if (const auto end = settledDomainEnd(sample, xp, x, b, h)) {
                    xc = end->x;
                    c.y = end->y;
                } else {
                    c.y = yL >= p.y ? -b : b;
                }
                join = true;
            } else if (std::fabs(yL) > std::fabs(p.y) && std::fabs(c.y) != b &&
                       std::fabs(p.y) != b) {
                c.y = 0;
                join = true;
            }
        }
        const PixelPoint cp = place(xc, c.y);
        if (join && std::fabs(c.y - p.y) < jumpLimit && inInterval(x)) pen.line(pp, cp);
        xp = x;
        p = c;
        pp = cp;
    }
    pen.flush();
    // The error flag tells about the last sample, whatever a probe said after it.
    in.errorFlag = !p.ok;
    RedrawPlotFrame(in);
}
} // namespace

void PlotGraph(Interpreter& in, const std::string& formula, const PlotInterval* interval) {
    FunctionOfX f(in, formula);
    plotSamples(
        in, [&](const double* xs, int n, FunctionValue* out) { f.evaluate(xs, n, out); },
        [&](double x) { return f(x); }, [&](double x, double y) { return WorldToPixel(in, x, y); },
        true, interval);
}

void PlotDerivativeGraph(Interpreter& in, const std::string& formula,
                         const PlotInterval* interval) {
    FunctionOfX f(in, formula);
    plotSamples(
        in, [&](const double* xs, int n, FunctionValue* out) { PlotDerivatives(f, xs, n, out); },
        [&](double x) { return PlotDerivative(f, x); },
        [&](double x, double y) { return WorldToPixel(in, x, y); }, true, interval);
}

void PlotMovedGraph(Interpreter& in, const std::string& formula, double u, double v, double w) {
    const double t = Radians(w);
    const double cosT = std::cos(t);
    const double sinT = std::sin(t);
    FunctionOfX f(in, formula);
    plotSamples(
        in, [&](const double* xs, int n, FunctionValue* out) { f.evaluate(xs, n, out); },
        [&](double x) { return f(x); },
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
