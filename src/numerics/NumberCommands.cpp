// IND, ZUF, DEZ, MIN, MAX, KAL, MLD, and the registration of all number commands.
#include "numerics/NumberCommands.h"

#include "numerics/CommandSupport.h"
#include "script/ArgumentReaders.h"
#include "script/Interpreter.h"
#include "script/ResultLines.h"
#include "script/TextUtil.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace quandril {

namespace {

void commandIND(Interpreter& in, const CommandCall& call) {
    InsertZResult(in, call, std::to_string(in.script.listPosition));
}

// lo and hi must be 32-bit integers with lo <= hi and a range the
// generator can draw from.
bool isDrawableRange(std::int64_t lo, std::int64_t hi) {
    constexpr std::int64_t Smallest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t Largest = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t WidestRange = std::numeric_limits<std::uint32_t>::max();
    return lo >= Smallest && hi <= Largest && lo <= hi && hi - lo < WidestRange;
}

void commandZUF(Interpreter& in, const CommandCall& call) {
    const ValueList v = ReadNumbers(call.args, in.variables);
    if (!requireOutsideScripts(in, v.count() == 2)) return;
    const std::int64_t lo = roundToInteger(v[0]);
    const std::int64_t hi = roundToInteger(v[1]);
    if (!require(in, isDrawableRange(lo, hi))) return;
    in.random.seedFromClock();
    if (lo == 0 && hi == 1) {
        InsertZValue(in, call, in.random.drawReal());
        return;
    }
    std::int64_t r = lo + in.random.draw(static_cast<std::uint32_t>(hi - lo + 1));
    // -1..1 is a random sign: the draw above only advances the generator.
    if (lo == -1 && hi == 1) r = in.random.draw(2) == 0 ? -1 : 1;
    InsertZResult(in, call, std::to_string(r));
}

void commandDEZ(Interpreter& in, const CommandCall& call) {
    const ValueList v = ReadNumbers(call.args, in.variables);
    if (!require(in, v.count() == 1 && v[0] >= 0 && v[0] <= 14)) return;
    in.decimalPlaces = static_cast<int>(std::nearbyint(v[0]));
}

// MIN and MAX keep the first of equal values; `better` says when a value
// replaces the candidate.
template <typename Better>
void writeExtreme(Interpreter& in, const CommandCall& call, Better better) {
    const ValueList v = ReadNumbers(call.args, in.variables);
    if (!requireOutsideScripts(in, v.count() >= 2)) return;
    double candidate = v[0];
    for (double value : v.values())
        if (better(value, candidate)) candidate = value;
    InsertZValue(in, call, candidate);
}

void commandMIN(Interpreter& in, const CommandCall& call) {
    writeExtreme(in, call, [](double value, double candidate) { return value < candidate; });
}

void commandMAX(Interpreter& in, const CommandCall& call) {
    writeExtreme(in, call, [](double value, double candidate) { return value > candidate; });
}

// The formula, or the upper-cased content of funtex1 or funtex2 named by it.
void commandKAL(Interpreter& in, const CommandCall& call) {
    std::string term = call.args;
    if (const std::string* named = textVariableNamed(in, term)) term = text::upper(*named);
    const EvalResult r = in.Evaluate(term);
    // A failed term still writes its line (with 0); only the flag tells.
    if (!r.ok()) in.errorFlag = true;
    InsertZValue(in, call, r.value);
}

void commandMLD(Interpreter& in, const CommandCall&) {
    in.host.showMessage("Wenn keine Anzeige von Mathematiksymbolen,\r"
                        "dann den Zeichensatz \"linedraw.ttf\" nach  \r"
                        "C:\\WINDOWS\\FONT kopieren und installieren.");
}

} // namespace

void registerNumberCommands(CommandTable& table) {
    table.bind("IND", &commandIND);
    table.bind("ZUF", &commandZUF);
    table.bind("DEZ", &commandDEZ);
    table.bind("MIN", &commandMIN);
    table.bind("MAX", &commandMAX);
    table.bind("KAL", &commandKAL);
    table.bind("MLD", &commandMLD);
    registerRoundingCommands(table);
    registerDivisorCommands(table);
    registerBaseCommands(table);
}

} // namespace quandril
