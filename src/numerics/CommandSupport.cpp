/*
 * Helpers that command handlers share. They turn doubles into 64-bit integers and raise
 * FloatingPointFault on overflow, give the whole-number text form, and run checks that report
 * errors through the interpreter. Other helpers read or evaluate argument text after putting in
 * variable values. require is the basic check, and requireOutsideScripts skips it while a script
 * runs.
 */
#include "numerics/CommandSupport.h"

#include "script/ArgumentReaders.h"
#include "script/Interpreter.h"
#include "script/NumberFormat.h"
#include "script/TextUtil.h"

#include <cmath>

namespace quandril {

namespace {

// 2^63 is exact as a double; every integral double strictly inside fits.
constexpr double Int64Limit = 9223372036854775808.0;

std::int64_t toInteger(double integral) {
    // The negated comparison also rejects NaN, since every comparison with NaN is false;
    // infinities fail the bound too. Both 2^63 and -2^63 fail, so a result is never the smallest
    // 64-bit value.
    if (!(std::fabs(integral) < Int64Limit)) throw FloatingPointFault();
    return static_cast<std::int64_t>(integral);
}

} // namespace

std::int64_t roundToInteger(double value) {
    return toInteger(std::nearbyint(value));
}

std::int64_t truncToInteger(double value) {
    return toInteger(std::trunc(value));
}

std::string wholeForm(double value) {
    return FormatNumber(value, 0);
}

bool require(Interpreter& in, bool passed) {
    if (!passed) in.ReportError();
    return passed;
}

bool requireOutsideScripts(Interpreter& in, bool passed) {
    // Short-circuits: while a script runs this returns true without reporting, whatever `passed`
    // says.
    return in.scriptRunning || require(in, passed);
}

std::optional<double> readSingleNumber(Interpreter& in, const std::string& args) {
    double value;
    if (!text::readPlainNumber(SubstituteVariables(args, in.variables), value)) return std::nullopt;
    return value;
}

EvalResult evaluateItem(const Interpreter& in, const std::string& item) {
    return in.Evaluate(SubstituteVariables(item, in.variables));
}

std::string* textVariableNamed(Interpreter& in, const std::string& name) {
    // The name is compared in upper case, so "funtex1" and "FunTex2" match too; the pointer refers
    // to the interpreter's own script text.
    const std::string upperName = text::upper(name);
    if (upperName == "FUNTEX1") return &in.script.funtex1;
    if (upperName == "FUNTEX2") return &in.script.funtex2;
    return nullptr;
}

} // namespace quandril
