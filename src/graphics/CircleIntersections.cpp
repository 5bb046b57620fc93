// SKG and SKK: where a circle meets a line or another circle.
#include "graphics/ConicCommands.h"
#include "graphics/GeometrySupport.h"
#include "numerics/CommandSupport.h"
#include "numerics/QuadraticSolver.h"
#include "script/ArgumentReaders.h"
#include "script/Interpreter.h"
#include "script/NumberFormat.h"
#include "script/ResultLines.h"

namespace quandril {

namespace {

struct Intersections {
    int count = 0;
    WorldPoint s, t;
};

// The two point lines S and T, or the line that says there are none (which
// also sets the error flag for iferror).
void writeIntersections(Interpreter& in, const CommandCall& call, const Intersections& found) {
    if (found.count == 0) {
        in.errorFlag = true;
        in.InsertResultLine(call.line, 1, "= Keine Schnittpunkte");
        return;
    }
    InsertResultLines(in, call.line,
                      {PointResultText(in, 'S', found.s.x, found.s.y),
                       PointResultText(in, 'T', found.t.x, found.t.y)});
}

// The circle about (mx, my) with radius r and the line y = k·x + d, by the
// quadratic in x of the line put into the circle's equation.
Intersections circleAndLine(double mx, double my, double r, double k, double d) {
    const QuadraticSolution q = SolveQuadratic(k * k + 1, 2 * k * d - 2 * mx - 2 * k * my,
                                               mx * mx + my * my + d * d - 2 * d * my - r * r);
    return {q.count, {q.first, k * q.first + d}, {q.second, k * q.second + d}};
}

// SKG(M,r,k,d): r, k and d are formulas over numbers and variables.
void commandSKG(Interpreter& in, const CommandCall& call) {
    const std::vector<std::string> items = SplitItems(call.args);
    const ValueList m = ReadPointValues({ItemAt(items, 0)}, false, in.points);
    const int formulas = items.empty() ? 0 : static_cast<int>(items.size()) - 1;
    if (!requireOutsideScripts(in, m.count() + formulas == 5)) return;
    double rkd[3];
    for (std::size_t i = 0; i < 3; ++i)
        rkd[i] = evaluateItem(in, ItemAt(items, i + 1)).value;
    if (!requireOutsideScripts(in, rkd[0] > 0)) return;
    writeIntersections(in, call, circleAndLine(m[0], m[1], rkd[0], rkd[1], rkd[2]));
}

// Two circles meet on their radical line: a line y = k·x + e when the
// centres differ in y, the vertical line x = e otherwise.
Intersections twoCircles(double m1x, double m1y, double r1, double m2x, double m2y, double r2) {
    const double power1 = m1x * m1x + m1y * m1y - r1 * r1;
    const double power2 = m2x * m2x + m2y * m2y - r2 * r2;
    if (m2y != m1y) {
        const double k = (m1x - m2x) / (m2y - m1y);
        const double e = (power2 - power1) / (2 * (m2y - m1y));
        const QuadraticSolution q = SolveQuadratic(k * k + 1, 2 * k * e - 2 * m1x - 2 * k * m1y,
                                                   power1 + e * e - 2 * e * m1y);
        return {q.count, {q.first, k * q.first + e}, {q.second, k * q.second + e}};
    }
    // Equal centres divide by zero here: a fault, no line.
    const double e = checkFinite((power1 - power2) / (2 * (m1x - m2x)));
    const QuadraticSolution q = SolveQuadratic(1, -2 * m1y, power1 + e * e - 2 * m1x * e);
    return {q.count, {e, q.first}, {e, q.second}};
}

void commandSKK(Interpreter& in, const CommandCall& call) {
    const auto v = ReadGeometryValues(in, call, 6, {1, 3});
    if (!v) return;
    const double m1x = (*v)[0], m1y = (*v)[1], r1 = (*v)[2], m2x = (*v)[3], m2y = (*v)[4],
                 r2 = (*v)[5];
    if (!requireOutsideScripts(in, r1 > 0 && r2 > 0 && (m1x != m2x || m1y != m2y))) return;
    writeIntersections(in, call, twoCircles(m1x, m1y, r1, m2x, m2y, r2));
}

} // namespace

void bindCircleIntersections(CommandTable& table) {
    table.bind("SKG", &commandSKG);
    table.bind("SKK", &commandSKK);
}

} // namespace quandril
