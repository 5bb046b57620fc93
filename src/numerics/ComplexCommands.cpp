// KPX, ADD, SUB, MUL, DIV, POT, WUR, POL, BIN.
#include "numerics/ComplexCommands.h"

#include "numerics/CommandSupport.h"
#include "numerics/ComplexTerm.h"
#include "numerics/ComplexValue.h"
#include "script/ArgumentReaders.h"
#include "script/Interpreter.h"
#include "script/NumberFormat.h"
#include "script/ResultLines.h"
#include "script/TextUtil.h"

#include <optional>
#include <string>

namespace quandril {

namespace {

void writePointZ(Interpreter& in, const CommandCall& call, ComplexValue z) {
    // The real part becomes the x coordinate and the imaginary part the y coordinate of Z.
    InsertResultLines(in, call.line, {PointResultText(in, 'Z', z.re, z.im)});
}

// Writes the result, or reports an evaluation error when there is none.
void writeResult(Interpreter& in, const CommandCall& call, std::optional<ComplexValue> z) {
    // require reports in scripts too, so an empty result (zero divisor, unreadable term) is
    // reported even while a script runs.
    if (require(in, z.has_value())) writePointZ(in, call, *z);
}

// Points and numbers in plane form; `needed` values are required outside scripts.
bool readValues(Interpreter& in, const CommandCall& call, int needed, ValueList& values) {
    values = ReadPointValues(SplitItems(call.args), false, in.points);
    // Outside scripts a wrong count stops the command; inside a script the handler goes on with
    // whatever values were read.
    return requireOutsideScripts(in, values.count() == needed);
}

void commandKPX(Interpreter& in, const CommandCall& call) {
    std::string term = call.args;
    // When the argument names FUNTEX1 or FUNTEX2, the stored text is upper-cased in place and then
    // evaluated in place of the name.
    if (std::string* named = textVariableNamed(in, term)) {
        *named = text::upper(*named);
        term = *named;
    }
    // The flag is cleared first, so afterwards it is set exactly when this term failed;
    // writeResult also reports that failure.
    in.errorFlag = false;
    const auto z = EvaluateComplexTerm(term, in);
    if (!z) in.errorFlag = true;
    writeResult(in, call, z);
}

template <typename Operation>
void applyToTwoPoints(Interpreter& in, const CommandCall& call, Operation operation) {
    ValueList v;
    if (!readValues(in, call, 4, v)) return;
    writeResult(in, call, operation(ComplexValue{v[0], v[1]}, ComplexValue{v[2], v[3]}));
}

void commandADD(Interpreter& in, const CommandCall& call) {
    applyToTwoPoints(in, call, [](ComplexValue l, ComplexValue r) { return l + r; });
}

void commandSUB(Interpreter& in, const CommandCall& call) {
    applyToTwoPoints(in, call, [](ComplexValue l, ComplexValue r) { return l - r; });
}

void commandMUL(Interpreter& in, const CommandCall& call) {
    applyToTwoPoints(in, call, [](ComplexValue l, ComplexValue r) { return l * r; });
}

void commandDIV(Interpreter& in, const CommandCall& call) {
    // Quotient gives nullopt for a zero divisor, and writeResult reports that as an evaluation
    // error.
    applyToTwoPoints(in, call, &Quotient);
}

// POT and WUR: a point and, last, a real formula taken after variable
// substitution, which counts as one value when it evaluates.
bool readBaseAndExponent(Interpreter& in, const CommandCall& call, ComplexValue& base,
                         double& exponent) {
    auto items = SplitItems(call.args);
    // The last item is the real exponent formula and is taken off before the rest is read as the
    // point. For example, items "P" and "3" give two point values plus one evaluated value: 2 + 1
    // = 3 passes.
    const EvalResult r = evaluateItem(in, items.back());
    items.pop_back();
    const ValueList point = ReadPointValues(items, false, in.points);
    if (!requireOutsideScripts(in, point.count() + (r.ok() ? 1 : 0) == 3)) return false;
    base = {point[0], point[1]};
    exponent = r.value;
    return true;
}

void commandPOT(Interpreter& in, const CommandCall& call) {
    ComplexValue base;
    double n;
    if (readBaseAndExponent(in, call, base, n)) writeResult(in, call, Power(base, n));
}

void commandWUR(Interpreter& in, const CommandCall& call) {
    ComplexValue base;
    double n;
    if (readBaseAndExponent(in, call, base, n))
        writeResult(in, call, Power(base, checkFinite(1 / n)));
}

void commandPOL(Interpreter& in, const CommandCall& call) {
    ValueList v;
    if (!readValues(in, call, 2, v)) return;
    const ComplexValue a{v[0], v[1]};
    // The modulus goes to x and the angle in degrees to y. Example: (0, -2) gives Z = (2, 270).
    writePointZ(in, call, {ModulusOf(a), AngleOf(a)});
}

void commandBIN(Interpreter& in, const CommandCall& call) {
    ValueList v;
    if (!readValues(in, call, 2, v)) return;
    // This is the reverse of POL: the first value is the modulus and the second the angle in
    // degrees. Example: (2, 90) gives about (0, 2).
    writePointZ(in, call, FromPolar(v[0], v[1]));
}

} // namespace

void registerComplexCommands(CommandTable& table) {
    table.bind("KPX", &commandKPX);
    table.bind("ADD", &commandADD);
    table.bind("SUB", &commandSUB);
    table.bind("MUL", &commandMUL);
    table.bind("DIV", &commandDIV);
    table.bind("POT", &commandPOT);
    table.bind("WUR", &commandWUR);
    table.bind("POL", &commandPOL);
    table.bind("BIN", &commandBIN);
}

} // namespace quandril
