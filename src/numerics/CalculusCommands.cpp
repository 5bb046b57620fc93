#include "numerics/CalculusCommands.h"

#include "numerics/Calculus.h"
#include "numerics/CommandSupport.h"
#include "numerics/FunctionArguments.h"
#include "numerics/FunctionOfX.h"
#include "script/Interpreter.h"
#include "script/ResultLines.h"

#include <cmath>
#include <vector>

namespace quandril {

namespace {

const char* const GaussDensity = "EXP(-X*X/2) / SQRT(2*PI)";

// A derivative order n, 0 <= n <= 2.
bool readOrder(double value, int& order) {
    if (!(value >= 0 && value <= 2)) return false;
    order = static_cast<int>(std::nearbyint(value));
    return true;
}

// The function's values as an integrand.
IntegrandBlock Values(FunctionOfX& f) {
    return [&f](const double* xs, int n, FunctionValue* out) { f.evaluate(xs, n, out); };
}

// A failed computation is an error outside a script; a script gets the
// result lines with the failed value and the error flag set.
bool acceptResult(Interpreter& in, bool ok) {
    if (ok) return true;
    in.errorFlag = true;
    return requireOutsideScripts(in, false);
}

void writeResult(Interpreter& in, const CommandCall& call, FunctionValue result) {
    if (acceptResult(in, result.ok)) InsertZValue(in, call, result.y);
}

// DIF(F,n,a): the derivative of order n at a.
void commandDIF(Interpreter& in, const CommandCall& call) {
    const auto items = SplitItems(call.args);
    const ValueList v = NumberItems(in, items, 1, 3);
    int order = 0;
    if (!require(in, items.size() == 3 && v.count() == 2 && readOrder(v[0], order))) return;
    FunctionOfX f(in, FormulaArgument(in, items[0]));
    if (!requireOutsideScripts(in, f(v[1]).ok)) return;
    writeResult(in, call, Derivative(f, order, v[1]));
}

// INT(F,a,b): the definite integral by Simpson's rule.
void commandINT(Interpreter& in, const CommandCall& call) {
    const auto items = SplitItems(call.args);
    const ValueList v = NumberItems(in, items, 1, 3);
    if (!require(in, items.size() == 3 && v.count() == 2 && v[0] < v[1])) return;
    FunctionOfX f(in, FormulaArgument(in, items[0]));
    writeResult(in, call, Simpson(Values(f), v[0], v[1]));
}

// GAU(z): the area under the standard normal density between 0 and z.
void commandGAU(Interpreter& in, const CommandCall& call) {
    const ValueList v = ReadNumbers(call.args, in.variables);
    if (!requireOutsideScripts(in, v.count() == 1)) return;
    FunctionValue area;
    {
        FunctionOfX density(in, GaussDensity);
        area = Simpson(Values(density), 0, v[0]);
    }
    if (!acceptResult(in, area.ok)) return;
    InsertResultLines(
        in, call.line,
        {VariableResultText(in, "f", std::fabs(area.y)), "y = exp(-z*z/2)/sqrt(2*pi)"});
}

// What IBO, IBX and IBY integrate: the arc element sqrt(1 + f'^2) times 1, x or f.
enum class ArcWeight { One, X, F };

void arcIntegral(Interpreter& in, const CommandCall& call, ArcWeight weight) {
    const ValueList v = ReadNumbers(call.args, in.variables);
    if (!requireOutsideScripts(in, v.count() == 2)) return;
    FunctionOfX f(in, in.script.funtex1);
    auto integrand = [&](const double* xs, int n, FunctionValue* out) {
        std::vector<FunctionValue> factors(n, FunctionValue{1.0, true});
        if (weight == ArcWeight::X) {
            for (int i = 0; i < n; ++i)
                factors[i].y = xs[i];
        }
        if (weight == ArcWeight::F) f.evaluate(xs, n, factors.data());
        std::vector<FunctionValue> slopes(n);
        FirstDerivatives(f, xs, n, slopes.data());
        for (int i = 0; i < n; ++i) {
            const FunctionValue factor = factors[i];
            const FunctionValue slope = slopes[i];
            out[i] = {factor.y * std::sqrt(1 + slope.y * slope.y), factor.ok && slope.ok};
        }
    };
    writeResult(in, call, Simpson(integrand, v[0], v[1]));
}

void commandIBO(Interpreter& in, const CommandCall& call) {
    arcIntegral(in, call, ArcWeight::One);
}
void commandIBX(Interpreter& in, const CommandCall& call) {
    arcIntegral(in, call, ArcWeight::X);
}
void commandIBY(Interpreter& in, const CommandCall& call) {
    arcIntegral(in, call, ArcWeight::F);
}

// NUL(F,n,a,b): a zero (n = 0), an extremum (n = 1) or an inflection point
// (n = 2) of F between a and b, as the point N, E or W.
void commandNUL(Interpreter& in, const CommandCall& call) {
    const auto items = SplitItems(call.args);
    const ValueList v = NumberItems(in, items, 1, 4);
    int order = 0;
    if (!require(in, items.size() == 4 && v.count() == 3 && v[1] < v[2] && readOrder(v[0], order)))
        return;
    FunctionOfX f(in, FormulaArgument(in, items[0]));
    const SearchResult root = BisectRoot(
        in.host, [&](double x) { return Derivative(f, order, x); }, v[1], v[2]);
    const FunctionValue y = root.found ? f(root.x) : FunctionValue{};
    if (!root.found || !y.ok) {
        in.errorFlag = true;
        ShowSearchAborted(in.host);
        return;
    }
    InsertResultLines(in, call.line, {PointResultText(in, "NEW"[order], root.x, y.y)});
}

} // namespace

void registerCalculusCommands(CommandTable& table) {
    table.bind("DIF", &commandDIF);
    table.bind("INT", &commandINT);
    table.bind("NUL", &commandNUL);
    table.bind("GAU", &commandGAU);
    table.bind("IBO", &commandIBO);
    table.bind("IBX", &commandIBX);
    table.bind("IBY", &commandIBY);
}

} // namespace quandril
