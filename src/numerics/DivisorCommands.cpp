// MOD, KOM, GGT, KGV, PFT, PFZ: remainders, combinations, divisors and primes.
#include "numerics/CommandSupport.h"
#include "numerics/IntegerReduction.h"
#include "numerics/NumberCommands.h"
#include "numerics/PrimeFactors.h"
#include "script/ArgumentReaders.h"
#include "script/Interpreter.h"
#include "script/NumberFormat.h"
#include "script/ResultLines.h"

#include <cmath>
#include <string>

namespace quandril {

namespace {

// Long searches let the window system run so a pressed Esc is seen.
AbortPoll escPoll(Interpreter& in) {
    // The lambda keeps a reference to the interpreter, so the poll is valid only while the command
    // runs; events are processed before the key test so that an Esc pressed during the search can
    // be seen.
    return [&in] {
        in.host.processEvents();
        return in.host.keyHeld(HeldKey::Esc);
    };
}

void reportAbort(Interpreter& in) {
    // An ended search writes no result line; the raised flag and the message are all that show it.
    in.errorFlag = true;
    in.host.showMessage(AbortedMessage);
}

// Two numbers, required outside scripts.
bool readTwoNumbers(Interpreter& in, const CommandCall& call, ValueList& values) {
    values = ReadNumbers(call.args, in.variables);
    return requireOutsideScripts(in, values.count() == 2);
}

double factorial(Interpreter& in, std::int64_t n) {
    // The factorial is computed by evaluating FAK as text, so its range and its failures are those
    // of the evaluator.
    const EvalResult r = in.Evaluate("FAK(" + std::to_string(n) + ")");
    // A factorial out of the evaluator's range would make the quotient meaningless.
    if (!r.ok()) throw FloatingPointFault();
    return r.value;
}

void commandMOD(Interpreter& in, const CommandCall& call) {
    ValueList v;
    if (!readTwoNumbers(in, call, v)) return;
    const std::int64_t a = roundToInteger(v[0]);
    const std::int64_t b = roundToInteger(v[1]);
    if (!requireOutsideScripts(in, a != 0 && b != 0)) return;
    // This keeps a zero divisor away from %, where it is undefined; MOD 7, -3 gives 1 and MOD -7,
    // 3 gives -1, because the sign follows the dividend.
    if (b == 0) throw FloatingPointFault();
    InsertZResult(in, call, std::to_string(a % b));
}

void commandKOM(Interpreter& in, const CommandCall& call) {
    ValueList v;
    if (!readTwoNumbers(in, call, v)) return;
    const std::int64_t n = roundToInteger(v[0]);
    const std::int64_t k = roundToInteger(v[1]);
    if (!requireOutsideScripts(in, n != 0 && k != 0 && n >= k)) return;
    std::int64_t rest;
    // An n - k that would overflow becomes a fault instead of undefined signed arithmetic.
    if (__builtin_sub_overflow(n, k, &rest)) throw FloatingPointFault();
    // KOM 5, 2 gives 120 / (2 * 6) = 10.
    const double value = factorial(in, n) / (factorial(in, k) * factorial(in, rest));
    InsertZResult(in, call, wholeForm(checkFinite(value)));
}

void commandGGT(Interpreter& in, const CommandCall& call) {
    ValueList v;
    if (!readTwoNumbers(in, call, v)) return;
    // When both numbers are zero the result is 0, because the loop never runs.
    const std::int64_t g = EuclidGcd(roundToInteger(v[0]), roundToInteger(v[1]));
    InsertZResult(in, call, std::to_string(g));
}

void commandKGV(Interpreter& in, const CommandCall& call) {
    ValueList v;
    if (!readTwoNumbers(in, call, v)) return;
    const std::int64_t a = roundToInteger(v[0]);
    const std::int64_t b = roundToInteger(v[1]);
    const double g = static_cast<double>(EuclidGcd(a, b));
    // The product is formed in double so it cannot overflow 64 bits, and nearbyint absorbs the
    // rounding of the division; KGV 4, -6 has g = -2 and gives -24 / -2 = 12, while two zeros give
    // 0 / 0.
    const double value = static_cast<double>(a) * static_cast<double>(b) / g;
    InsertZResult(in, call, wholeForm(std::nearbyint(checkFinite(value))));
}

// PFT and PFZ read one number; a script goes on with 0 when it is unreadable.
bool readFactorArgument(Interpreter& in, const CommandCall& call, std::int64_t& x) {
    const auto a = readSingleNumber(in, call.args);
    if (!requireOutsideScripts(in, a.has_value())) return false;
    // In a script, an unreadable argument arrives here empty and is taken as 0.
    x = roundToInteger(a.value_or(0.0));
    return true;
}

void commandPFT(Interpreter& in, const CommandCall& call) {
    std::int64_t x;
    if (!readFactorArgument(in, call, x)) return;
    // The test bounds its divisors by the square root, which has none for x < 0.
    if (x < 0) throw FloatingPointFault();
    // The cast is exact because x is not negative here.
    const auto prime = IsPrime(static_cast<std::uint64_t>(x), escPoll(in));
    if (!prime) return reportAbort(in);
    InsertZResult(in, call, *prime ? "1" : "0");
}

void commandPFZ(Interpreter& in, const CommandCall& call) {
    std::int64_t x;
    if (!readFactorArgument(in, call, x)) return;
    // The flag is cleared first, so a factorisation that completes leaves it down.
    in.errorFlag = false;
    const auto factors = PrimeFactors(x, escPoll(in));
    in.host.processEvents();
    if (!factors) return reportAbort(in);
    std::string shown, compact;
    // 12 has the factors 2, 2, 3, shown as "2 * 2 * 3 * 1" and kept as "2*2*3"; -7 gives "-7 * 1".
    for (std::int64_t f : *factors) {
        shown += std::to_string(f) + " * ";
        compact += (compact.empty() ? "" : "*") + std::to_string(f);
    }
    InsertZResult(in, call, shown + "1");
    // Only a running script receives the compact product, in funtex1.
    if (in.scriptRunning) in.script.funtex1 = compact;
}

} // namespace

void registerDivisorCommands(CommandTable& table) {
    // These handlers are local to this file, so binding them here is the only way they are reached
    // from outside.
    table.bind("MOD", &commandMOD);
    table.bind("KOM", &commandKOM);
    table.bind("GGT", &commandGGT);
    table.bind("KGV", &commandKGV);
    table.bind("PFT", &commandPFT);
    table.bind("PFZ", &commandPFZ);
}

} // namespace quandril
