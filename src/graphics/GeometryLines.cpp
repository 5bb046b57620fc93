#include "graphics/GeometrySupport.h"
#include "graphics/GraphPlotter.h"
#include "graphics/PlaneGeometry.h"
#include "numerics/Angles.h"
#include "numerics/CommandSupport.h"
#include "numerics/LinearSolver.h"
#include "script/ArgumentReaders.h"
#include "script/CommandTable.h"
#include "script/Interpreter.h"
#include "script/ResultLines.h"

#include <cmath>

namespace quandril {

namespace {

using Lines = std::vector<std::string>;

// Writes the result lines of y = k * x + d followed by `more` and plots the
// line from its rounded texts. Every line is formatted before anything is
// drawn or written, so a floating-point fault leaves both untouched.
void writeSlopedLine(Interpreter& in, const CommandCall& call, double k, double d,
                     const Lines& more = {}) {
    const LineTexts line = FormatLine(in, k, d);
    Lines lines = line.resultLines();
    lines.insert(lines.end(), more.begin(), more.end());
    PlotGraph(in, line.rightSide());
    InsertResultLines(in, call.line, lines);
}

// The same for the vertical line at x, drawn across the window.
void writeVerticalLine(Interpreter& in, const CommandCall& call, double x, const Lines& more = {}) {
    Lines lines = VerticalLineResults(in, x);
    lines.insert(lines.end(), more.begin(), more.end());
    DrawVerticalLine(in, x);
    InsertResultLines(in, call.line, lines);
}

// Where the line y = k * x + d (perpendicular to the line through p and q)
// meets that line. When the line through p and q is vertical, the
// perpendicular is the horizontal line at `level`.
Vec3 footOn(const Vec3& p, const Vec3& q, double k, double d, double level) {
    if (q.x - p.x == 0) return {p.x, level, 0.0};
    const double kg = (q.y - p.y) / (q.x - p.x);
    const double dg = p.y - kg * p.x;
    const double x = (dg - d) * (-1) / (kg - k);
    return {x, dg + kg * x, 0.0};
}

// GER(A,B): the line through A and B.
void commandGER(Interpreter& in, const CommandCall& call) {
    const auto v = ReadGeometryValues(in, call, 4);
    if (!v) return;
    const Vec3 a = PlanePointAt(*v, 0);
    const Vec3 b = PlanePointAt(*v, 2);
    MarkUnnamed(in, a);
    MarkUnnamed(in, b);
    if (b.x - a.x == 0) {
        writeVerticalLine(in, call, a.x);
        return;
    }
    const double k = (b.y - a.y) / (b.x - a.x);
    writeSlopedLine(in, call, k, a.y - k * a.x);
}

// LOT(A,B,C): the perpendicular from A to the line BC, its foot S and the
// distance of A from the line.
void commandLOT(Interpreter& in, const CommandCall& call) {
    const auto v = ReadGeometryValues(in, call, 6);
    if (!v) return;
    const Vec3 a = PlanePointAt(*v, 0);
    const Vec3 b = PlanePointAt(*v, 2);
    const Vec3 c = PlanePointAt(*v, 4);
    MarkUnnamed(in, a);
    auto footLines = [&](const Vec3& s) {
        return Lines{PointResultText(in, 'S', s.x, s.y),
                     VariableResultText(in, "z", length(a - s))};
    };
    if (c.y - b.y == 0) {
        writeVerticalLine(in, call, a.x, footLines({a.x, b.y, 0.0}));
        return;
    }
    const double k = (b.x - c.x) / (c.y - b.y);
    const double d = a.y - k * a.x;
    writeSlopedLine(in, call, k, d, footLines(footOn(b, c, k, d, a.y)));
}

// GWG(A,B,w): the line through A at the angle w to AB.
void commandGWG(Interpreter& in, const CommandCall& call) {
    const auto v = ReadGeometryValues(in, call, 5, {2});
    if (!v || !requireOutsideScripts(in, (*v)[4] != 0)) return;
    const Vec3 a = PlanePointAt(*v, 0);
    const Vec3 b = PlanePointAt(*v, 2);
    const double u = a.x == b.x ? 90.0 : std::atan((b.y - a.y) / (b.x - a.x)) * DegreesPerRadian;
    const double c = u + (*v)[4];
    if (c == 90) {
        const Lines lines = VerticalLineResults(in, a.x, "X");
        DrawVerticalLine(in, a.x);
        InsertResultLines(in, call.line, lines);
        return;
    }
    const double k = std::tan(c / DegreesPerRadian);
    const double d = a.y - k * a.x;
    const Lines lines = FormatLine(in, k, d).resultLines("X");
    const double half = in.drawing.halfWidth;
    DrawSegment(in, {-half, -half * k + d, 0.0}, {half, half * k + d, 0.0});
    InsertResultLines(in, call.line, lines);
}

// SSM(A,B): the perpendicular bisector of AB and its foot Z.
void commandSSM(Interpreter& in, const CommandCall& call) {
    const auto v = ReadGeometryValues(in, call, 4);
    if (!v) return;
    const Vec3 a = PlanePointAt(*v, 0);
    const Vec3 b = PlanePointAt(*v, 2);
    const Vec3 m{(a.x + b.x) / 2, (a.y + b.y) / 2, 0.0};
    MarkUnnamed(in, m);
    auto footLine = [&](const Vec3& z) { return Lines{PointResultText(in, 'Z', z.x, z.y)}; };
    if (b.y - a.y == 0) {
        writeVerticalLine(in, call, m.x, footLine({m.x, a.y, 0.0}));
        return;
    }
    const double k = (a.x - b.x) / (b.y - a.y);
    const double d = m.y - k * m.x;
    writeSlopedLine(in, call, k, d, footLine(footOn(a, b, k, d, m.y)));
}

// SYM(A,B,C): the bisector of the angle at B, along the sum of the unit
// vectors of its sides; a side of length 0 divides 0 by 0.
void commandSYM(Interpreter& in, const CommandCall& call) {
    const auto v = ReadGeometryValues(in, call, 6);
    if (!v) return;
    const Vec3 a = PlanePointAt(*v, 0);
    const Vec3 b = PlanePointAt(*v, 2);
    const Vec3 c = PlanePointAt(*v, 4);
    const double p = length(a - b);
    const double q = length(c - b);
    const double u = (a.x - b.x) / p + (c.x - b.x) / q;
    const double w = (a.y - b.y) / p + (c.y - b.y) / q;
    if (u == 0) {
        writeVerticalLine(in, call, b.x);
        return;
    }
    const double k = w / u;
    writeSlopedLine(in, call, k, b.y - k * b.x);
}

// SGG(k1,d1,k2,d2): where y = k1 * x + d1 meets y = k2 * x + d2. The error
// flag tells afterwards whether the lines meet.
void commandSGG(Interpreter& in, const CommandCall& call) {
    const auto items = SplitItems(SubstituteVariables(call.args, in.variables));
    if (!requireOutsideScripts(in, items.size() == 4)) return;
    double value[4];
    for (std::size_t i = 0; i < 4; ++i)
        value[i] = in.Evaluate(ItemAt(items, i)).value;
    const LinearSolution s = SolveLinearSystem(
        LinearSystem::augmented(2, {value[0], -1, -value[1], value[2], -1, -value[3]}));
    const std::string line =
        s.singular ? "= Kein Schnittpunkt" : PointResultText(in, 'S', s.x[0], s.x[1]);
    in.errorFlag = s.singular;
    InsertResultLines(in, call.line, {line});
}

} // namespace

void registerGeometryLines(CommandTable& table) {
    table.bind("GER", &commandGER);
    table.bind("LOT", &commandLOT);
    table.bind("GWG", &commandGWG);
    table.bind("SSM", &commandSSM);
    table.bind("SYM", &commandSYM);
    table.bind("SGG", &commandSGG);
}

} // namespace quandril
