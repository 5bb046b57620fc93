// ELL, HYP, PAR: the conic sections in normal position; EL2, HY2, PA1: the
// ones through given points.
#include "graphics/ConicCommands.h"

#include "graphics/ConicPlotter.h"
#include "graphics/GeometrySupport.h"
#include "numerics/CommandSupport.h"
#include "numerics/LinearSolver.h"
#include "script/Interpreter.h"
#include "script/ResultLines.h"

#include <cmath>

namespace quandril {

namespace {

// The two semi-axes or the parameter: numbers or variables.
bool readConicNumbers(Interpreter& in, const CommandCall& call, int count, ValueList& values) {
    values = ReadNumbers(call.args, in.variables);
    return requireOutsideScripts(in, values.count() == count);
}

void commandELL(Interpreter& in, const CommandCall& call) {
    ValueList v;
    if (readConicNumbers(in, call, 2, v)) PlotEllipse(in, std::fabs(v[0]), std::fabs(v[1]));
}

void commandHYP(Interpreter& in, const CommandCall& call) {
    ValueList v;
    if (readConicNumbers(in, call, 2, v)) PlotHyperbola(in, std::fabs(v[0]), std::fabs(v[1]));
}

void commandPAR(Interpreter& in, const CommandCall& call) {
    ValueList v;
    if (readConicNumbers(in, call, 1, v)) PlotParabola(in, std::fabs(v[0]));
}

using TwoAxisPlot = void (*)(Interpreter&, double, double);

// EL2 and HY2: x²·u + ySign·y²·v = 1 through A and B, with u = 1/a², v = 1/b².
// The curve is drawn before its lines are written, so a curve too small or
// too large to draw leaves no lines.
void fitThroughTwoPoints(Interpreter& in, const CommandCall& call, double ySign, TwoAxisPlot plot,
                         const char* noneText) {
    const auto v = ReadGeometryValues(in, call, 4);
    if (!v) return;
    const double ax = (*v)[0], ay = (*v)[1], bx = (*v)[2], by = (*v)[3];
    const LinearSolution s = SolveLinearSystem(
        LinearSystem::augmented(2, {ax * ax, ySign * ay * ay, 1.0, bx * bx, ySign * by * by, 1.0}));
    in.errorFlag = s.singular;
    const double u = s.x[0], w = s.x[1];
    if (s.singular || !(u > 0 && w > 0)) {
        in.InsertResultLine(call.line, 1, noneText);
        return;
    }
    const double a = std::sqrt(1 / u), b = std::sqrt(1 / w);
    const std::vector<std::string> lines = {VariableResultText(in, "a", a),
                                            VariableResultText(in, "b", b)};
    plot(in, a, b);
    InsertResultLines(in, call.line, lines);
}

void commandEL2(Interpreter& in, const CommandCall& call) {
    fitThroughTwoPoints(in, call, 1.0, &PlotEllipse, "Keine Ellipse");
}
void commandHY2(Interpreter& in, const CommandCall& call) {
    fitThroughTwoPoints(in, call, -1.0, &PlotHyperbola, "Keine Hyperbel");
}

// PA1(A): the parabola y² = 2px through A, which needs A right of the axis and off it.
void commandPA1(Interpreter& in, const CommandCall& call) {
    const auto v = ReadGeometryValues(in, call, 2);
    if (!v) return;
    const double x = (*v)[0], y = (*v)[1];
    if (y == 0 || !(x > 0)) {
        in.InsertResultLine(call.line, 1, "Keine Parabel");
        return;
    }
    const double p = y * y / (2 * x);
    const std::string line = VariableResultText(in, "p", p);
    PlotParabola(in, p);
    in.InsertResultLine(call.line, 1, line);
}

} // namespace

void registerCircleAndConicCommands(CommandTable& table) {
    bindCircleCommands(table);
    bindCircleIntersections(table);
    table.bind("ELL", &commandELL);
    table.bind("HYP", &commandHYP);
    table.bind("PAR", &commandPAR);
    table.bind("EL2", &commandEL2);
    table.bind("HY2", &commandHY2);
    table.bind("PA1", &commandPA1);
}

} // namespace quandril
