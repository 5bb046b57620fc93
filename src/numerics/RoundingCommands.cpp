// ROU, CUT, ZZF, HZF: rounding to decimals and the digits of a number.
#include "numerics/CommandSupport.h"
#include "numerics/NumberCommands.h"
#include "script/ArgumentReaders.h"
#include "script/Interpreter.h"
#include "script/ResultLines.h"
#include "script/TextUtil.h"

#include <cmath>
#include <string>

namespace quandril {

namespace {

// Beyond 9 decimals the scale 10^d no longer fits a 32-bit integer.
constexpr double MostDecimals = 9;

using Rounding = std::int64_t (*)(double);

// ROU and CUT: a variable is changed in place, a number gives a result line.
void roundToDecimals(Interpreter& in, const CommandCall& call, Rounding rounding) {
    const auto texts = SplitItems(call.args);
    if (!requireOutsideScripts(in, texts.size() == 2)) return;
    const std::string second = texts.size() > 1 ? texts[1] : std::string();
    const double d = std::fabs(ReadNumbers(second, in.variables)[0]);
    if (!require(in, d <= MostDecimals)) return;
    const double scale = std::nearbyint(std::pow(10.0, d));
    auto rounded = [&](double value) {
        return static_cast<double>(rounding(scale * value)) / scale;
    };

    const std::string& first = texts[0];
    if (!first.empty() && VariableStore::isLetter(first[0])) {
        double& variable = in.variables.of(first[0]);
        variable = rounded(variable);
        return;
    }
    double a;
    if (!require(in, text::readPlainNumber(first, a))) return;
    InsertZValue(in, call, rounded(a));
}

void commandROU(Interpreter& in, const CommandCall& call) {
    roundToDecimals(in, call, &roundToInteger);
}

void commandCUT(Interpreter& in, const CommandCall& call) {
    roundToDecimals(in, call, &truncToInteger);
}

void commandZZF(Interpreter& in, const CommandCall& call) {
    const ValueList v = ReadNumbers(call.args, in.variables);
    if (!require(in, v.count() == 2)) return;
    const double q = std::fabs(v[0]) / std::pow(10.0, v[1] + 1);
    // Rounding the fraction to three places hides representation error
    // (1234.5 / 10 must show the digit 4, not 3).
    const double f = std::nearbyint((q - std::trunc(q)) * 1000) / 1000;
    // A fraction that rounds up to 1 carries into the next place: the digit is 0.
    const double digit = std::fmod(std::trunc(f * 10), 10.0);
    InsertZValue(in, call, digit);
}

void commandHZF(Interpreter& in, const CommandCall& call) {
    const ValueList v = ReadNumbers(call.args, in.variables);
    if (!require(in, v.count() == 1)) return;
    int exponent = 0;
    for (double x = std::fabs(v[0]); x >= 10; x /= 10)
        ++exponent;
    InsertZResult(in, call, std::to_string(exponent));
}

} // namespace

void registerRoundingCommands(CommandTable& table) {
    table.bind("ROU", &commandROU);
    table.bind("CUT", &commandCUT);
    table.bind("ZZF", &commandZZF);
    table.bind("HZF", &commandHZF);
}

} // namespace quandril
