#include "graphics/PlotCommands.h"

#include "graphics/GeometrySupport.h"
#include "graphics/GraphPlotter.h"
#include "graphics/GraphicsWindow.h"
#include "numerics/Calculus.h"
#include "numerics/CalculusCommands.h"
#include "numerics/CommandSupport.h"
#include "numerics/FunctionArguments.h"
#include "numerics/FunctionOfX.h"
#include "script/Interpreter.h"
#include "script/NumberFormat.h"
#include "script/ResultLines.h"

#include <cmath>
#include <vector>

namespace quandril {

namespace {

// FUN(F) and FUN(F,a,b); FNA likewise for F'.
void plotCommand(Interpreter& in, const CommandCall& call, bool derivative) {
    const auto items = SplitItems(call.args);
    PlotInterval interval;
    const PlotInterval* restriction = nullptr;
    if (items.size() == 3) {
        const ValueList v = NumberItems(in, items, 1, 3);
        if (!require(in, v.count() == 2)) return;
        interval = {v[0], v[1]};
        restriction = &interval;
    } else if (!require(in, items.size() == 1)) {
        return;
    }
    const std::string formula = FormulaArgument(in, items[0]);
    if (derivative)
        PlotDerivativeGraph(in, formula, restriction);
    else
        PlotGraph(in, formula, restriction);
}

void commandFUN(Interpreter& in, const CommandCall& call) {
    plotCommand(in, call, false);
}
void commandFNA(Interpreter& in, const CommandCall& call) {
    plotCommand(in, call, true);
}

// The line through p and q across the window: between the top and bottom
// edges, or between the side edges for a horizontal line.
void drawWholeLine(Interpreter& in, WorldPoint p, WorldPoint q) {
    const double b = in.drawing.halfWidth;
    WorldPoint from{-b, p.y}, to{b, p.y};
    if (p.x == q.x) {
        from = {p.x, -b};
        to = {p.x, b};
    } else if (p.y != q.y) {
        const double slope = (q.x - p.x) / (q.y - p.y);
        from = {p.x + (-b - p.y) * slope, -b};
        to = {p.x + (b - p.y) * slope, b};
    }
    DrawWorldLine(in, from, to);
}

constexpr double MaxTangentPieces = 100000;

// One tangent piece at x: a segment of half-length b div 2, or the whole
// line; a segment leaving the window upwards or downwards only as the first.
void drawTangentPiece(Interpreter& in, double x, FunctionValue y, FunctionValue slope,
                      bool wholeLine, bool first) {
    if (!y.ok || !slope.ok) return;
    const double b = in.drawing.halfWidth;
    const double half = in.drawing.halfWidth / 2; // integer division, as the axes count
    const double t = std::atan(slope.y);
    const WorldPoint p{x - half * std::cos(t), y.y - half * std::sin(t)};
    const WorldPoint q{x + half * std::cos(t), y.y + half * std::sin(t)};
    if (wholeLine) {
        drawWholeLine(in, p, q);
    } else if (first || std::fabs(q.y) < 2 * b) {
        DrawWorldLine(in, p, q);
    }
}

// FNT(F,n): |n| tangent pieces from the left edge on, segments for n > 0 and
// whole lines for n < 0.

void commandFNT(Interpreter& in, const CommandCall& call) {
    const auto items = SplitItems(call.args);
    double n = 100;
    if (items.size() == 2) {
        const ValueList v = NumberItems(in, items, 1, 2);
        if (!require(in, v.count() == 1)) return;
        n = v[0];
    } else if (!require(in, items.size() == 1)) {
        return;
    }
    // No step without pieces; and a count far beyond the picture's columns
    // would keep the command busy for minutes without showing anything more.
    if (!require(in, n != 0 && std::fabs(n) <= MaxTangentPieces)) return;

    const double b = in.drawing.halfWidth;
    const double step = 2 * b / std::fabs(n);
    FunctionOfX f(in, FormulaArgument(in, items[0]));
    in.canvas.setPen(CurrentPen(in.drawing));
    // Esc is polled before the pieces 255, 511, ...; the pieces between two
    // polls are evaluated together.
    std::vector<double> xs;
    std::vector<FunctionValue> ys, slopes;
    for (double first = 0; first < std::fabs(n); first = first == 0 ? 255 : first + 256) {
        if (first != 0 && in.host.keyHeld(HeldKey::Esc)) break;
        xs.clear();
        for (double i = first; i < std::fabs(n) && (i < 255 || i < first + 256); ++i)
            xs.push_back(-b + i * step);
        const int count = static_cast<int>(xs.size());
        ys.resize(count);
        slopes.resize(count);
        f.evaluate(xs.data(), count, ys.data());
        PlotDerivatives(f, xs.data(), count, slopes.data());
        for (int k = 0; k < count; ++k)
            drawTangentPiece(in, xs[k], ys[k], slopes[k], n < 0, first + k == 0);
    }
}

// AFF(k,F): the graph of k * (F).
void commandAFF(Interpreter& in, const CommandCall& call) {
    const auto items = SplitItems(call.args);
    const ValueList k = NumberItems(in, items, 0, 1);
    if (!requireOutsideScripts(in, items.size() == 2 && k.count() == 1)) return;
    PlotGraph(in, CompactNumber(k[0]) + " * (" + FormulaArgument(in, ItemAt(items, 1)) + ")");
}

// BEW(u,v,w,F): the graph rotated by w degrees, then shifted by (u, v).
void commandBEW(Interpreter& in, const CommandCall& call) {
    const auto items = SplitItems(call.args);
    const ValueList v = NumberItems(in, items, 0, 3);
    if (!requireOutsideScripts(in, items.size() == 4 && v.count() == 3)) return;
    PlotMovedGraph(in, FormulaArgument(in, ItemAt(items, 3)), v[0], v[1], v[2]);
}

// Writes the tangent's result lines with the touching point T as the second one.
void writeTangentLines(Interpreter& in, int line, PlanePoint t, std::vector<std::string> lines) {
    lines.insert(lines.begin() + 1, PointResultText(in, 'T', t.x, t.y));
    InsertResultLines(in, line, lines);
}

// T stored and marked.
void storeTouchingPoint(Interpreter& in, PlanePoint t) {
    in.points.plane('T') = t;
    MarkPlanePoint(in, 'T');
}

// The result lines of a tangent through t, the tangent plotted, T stored and marked.
void writeTangent(Interpreter& in, int line, PlanePoint t, double k, double d) {
    const LineTexts tangent = FormatLine(in, k, d);
    writeTangentLines(in, line, t, tangent.resultLines());
    PlotGraph(in, tangent.rightSide());
    storeTouchingPoint(in, t);
}

void writeVerticalTangent(Interpreter& in, int line, PlanePoint t) {
    writeTangentLines(in, line, t, VerticalLineResults(in, t.x));
    storeTouchingPoint(in, t);
    DrawVerticalLine(in, t.x);
}

// TKP(F,a): the tangent at (a, F(a)).
void commandTKP(Interpreter& in, const CommandCall& call) {
    const auto items = SplitItems(call.args);
    const ValueList v = NumberItems(in, items, 1, 2);
    if (!require(in, items.size() == 2 && v.count() == 1)) return;
    const double a = v[0];
    PlanePoint t;
    FunctionValue k;
    {
        FunctionOfX f(in, FormulaArgument(in, items[0]));
        t = {a, f(a).y};
        // Last, so the error flag tells whether the neighbourhood of a is defined.
        k = Derivative(f, 1, a);
    }
    if (in.scriptRunning && std::fabs(k.y) >= UndefinedDerivative) {
        writeVerticalTangent(in, call.line, t);
        return;
    }
    if (!requireOutsideScripts(in, !in.errorFlag)) return;
    writeTangent(in, call.line, t, k.y, t.y - k.y * a);
}

// TNG(F,a,b,c,d): the tangent from P(a,b) touching the graph between c and d.
void commandTNG(Interpreter& in, const CommandCall& call) {
    const auto items = SplitItems(call.args);
    const ValueList v = NumberItems(in, items, 1, 5);
    if (!require(in, items.size() == 5 && v.count() == 4 && v[2] < v[3])) return;
    const PlanePoint p{v[0], v[1]};
    SearchResult touch;
    PlanePoint t;
    {
        FunctionOfX f(in, FormulaArgument(in, items[0]));
        auto miss = [&](double x) {
            const FunctionValue fx = f(x);
            const FunctionValue slope = Derivative(f, 1, x);
            return FunctionValue{slope.y * p.x + (fx.y - x * slope.y) - p.y, fx.ok && slope.ok};
        };
        touch = BisectTangent(in.host, miss, v[2], v[3]);
        if (touch.found) t = {touch.x, f(touch.x).y};
    }
    if (!touch.found || in.errorFlag) {
        in.errorFlag = true;
        ShowSearchAborted(in.host);
        return;
    }
    if (!in.scriptRunning) {
        in.points.plane('P') = p;
        MarkPlanePoint(in, 'P');
    }
    // A tangent through P that touches straight above or below it is vertical.
    if (p.x == t.x) {
        writeVerticalTangent(in, call.line, t);
        return;
    }
    const double k = (p.y - t.y) / (p.x - t.x);
    writeTangent(in, call.line, t, k, p.y - p.x * k);
}

// SFF(F1,F2,a,b): the intersection S of two graphs between a and b.
void commandSFF(Interpreter& in, const CommandCall& call) {
    const auto items = SplitItems(call.args);
    const ValueList v = NumberItems(in, items, 2, 4);
    if (!require(in, items.size() == 4 && v.count() == 2 && v[0] < v[1])) return;
    const std::string f1 = FormulaArgument(in, items[0], Funtex::OnlyFirst);
    const std::string f2 = FormulaArgument(in, items[1], Funtex::OnlySecond);
    SearchResult root;
    PlanePoint s;
    {
        FunctionOfX difference(in, "(" + f1 + ")-(" + f2 + ")");
        root = BisectRoot(
            in.host, [&](double x) { return difference(x); }, v[0], v[1]);
    }
    if (root.found) {
        FunctionOfX second(in, f2);
        s = {root.x, second(root.x).y};
    }
    if (!root.found || in.errorFlag) {
        in.errorFlag = true;
        ShowSearchAborted(in.host);
        return;
    }
    InsertResultLines(in, call.line, {PointResultText(in, 'S', s.x, s.y)});
    in.points.plane('S') = s;
    MarkPlanePoint(in, 'S');
}

} // namespace

void registerPlotCommands(CommandTable& table) {
    table.bind("FUN", &commandFUN);
    table.bind("FNA", &commandFNA);
    table.bind("FNT", &commandFNT);
    table.bind("AFF", &commandAFF);
    table.bind("BEW", &commandBEW);
    table.bind("TKP", &commandTKP);
    table.bind("TNG", &commandTNG);
    table.bind("SFF", &commandSFF);
    registerCalculusCommands(table);
}

} // namespace quandril
