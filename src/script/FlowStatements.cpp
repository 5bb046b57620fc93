// Jumps, flags and waits of the script runner.
#include "script/ArgumentReaders.h"
#include "script/Interpreter.h"
#include "script/NumberFormat.h"
#include "script/ScriptRun.h"
#include "script/TextUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace quandril {

namespace {

// The line holding "_" + label, searched case-sensitively from the caret
// position where the run started.
std::optional<int> findLabel(const Interpreter& in, const std::string& label) {
    if (label.empty()) return std::nullopt;
    return in.text.findLabel(label, std::max(in.script.startLine, 0), in.script.startColumn);
}

// A relative target that leaves the text counts as not found.
std::optional<int> relativeTarget(const ScriptRun& run, double offset) {
    const double target = run.line + offset;
    if (target < 0 || target >= run.in.text.lineCount()) return std::nullopt;
    return static_cast<int>(target);
}

bool isWholeNumber(const std::string& s) {
    const bool signed_ = !s.empty() && (s[0] == '+' || s[0] == '-');
    return text::isDigits(signed_ ? std::string_view(s).substr(1) : std::string_view(s));
}

// Condition form: a whole number is a line offset, anything else a label.
std::optional<int> conditionTarget(const ScriptRun& run, const std::string& z) {
    double offset;
    if (isWholeNumber(z) && text::readPlainNumber(z, offset)) return relativeTarget(run, offset);
    return findLabel(run.in, z);
}

// Goto form: a formula is a line offset (rounded, ties to even), anything
// else a label.
std::optional<int> gotoTarget(const ScriptRun& run, const std::string& arg) {
    const std::string z = text::trim(arg);
    const EvalResult r = run.in.Evaluate(z);
    if (r.ok()) return relativeTarget(run, std::nearbyint(r.value));
    return findLabel(run.in, z);
}

void jumpIfFound(ScriptRun& run, std::optional<int> target) {
    if (target) run.jumpTo(*target);
}

// V or W of a condition: variables substituted, then a plain number (else 0).
// A lone variable, the common case, is read without the text in between.
double conditionValue(const Interpreter& in, std::string_view item) {
    const std::string_view trimmed = text::trimmed(item);
    if (trimmed.size() == 1 && VariableStore::isLetter(trimmed[0]))
        return CompactValue(in.variables.of(trimmed[0]));
    const bool hasVariable = std::any_of(trimmed.begin(), trimmed.end(), VariableStore::isLetter);
    double value;
    const bool read = hasVariable
                          ? text::readPlainNumber(SubstituteVariables(trimmed, in.variables), value)
                          : text::readPlainNumber(trimmed, value);
    return read ? value : 0.0;
}

bool holds(int comparison, double v, double w) {
    static constexpr bool (*Comparisons[])(double, double) = {
        [](double a, double b) { return a <= b; }, [](double a, double b) { return a < b; },
        [](double a, double b) { return a >= b; }, [](double a, double b) { return a > b; },
        [](double a, double b) { return a == b; }, [](double a, double b) { return a != b; }};
    return Comparisons[comparison](v, w);
}

} // namespace

void statementCompress(ScriptRun& run, const std::string&, int) {
    run.in.Compress(run.line, true, false);
}

void statementCondition(ScriptRun& run, const std::string& arg, int comparison) {
    const std::string_view items(arg);
    const auto first = items.find(',');
    const auto second = first == std::string::npos ? first : items.find(',', first + 1);
    const std::string_view v = items.substr(0, first);
    const std::string_view w =
        first == std::string::npos ? "" : items.substr(first + 1, second - first - 1);
    const std::string z = second == std::string::npos ? "" : text::trim(arg.substr(second + 1));
    if (holds(comparison, conditionValue(run.in, v), conditionValue(run.in, w)))
        jumpIfFound(run, conditionTarget(run, z));
}

void statementIfrep(ScriptRun& run, const std::string& arg, int) {
    if (run.in.script.repeatFlag) jumpIfFound(run, gotoTarget(run, arg));
}

void statementSetRepeat(ScriptRun& run, const std::string&, int on) {
    run.in.script.repeatFlag = on != 0;
}

void statementIferror(ScriptRun& run, const std::string& arg, int) {
    if (run.in.errorFlag) jumpIfFound(run, gotoTarget(run, arg));
}

void statementSetError(ScriptRun& run, const std::string&, int on) {
    run.in.errorFlag = on != 0;
}

void statementGoto(ScriptRun& run, const std::string& arg, int) {
    jumpIfFound(run, gotoTarget(run, arg));
}

void statementExit(ScriptRun& run, const std::string&, int) {
    run.finish(run.in.script.startLine);
}

void statementWait(ScriptRun& run, const std::string& arg, int) {
    run.skipLine = true;
    const std::string t = text::trim(arg);
    if (t.empty()) {
        run.finish(run.line);
        return;
    }
    unsigned long long ms = 0;
    if (!text::isDigits(t)) return;
    if (std::from_chars(t.data(), t.data() + t.size(), ms).ec != std::errc()) ms = ~0ull;
    Host& host = run.in.host;
    host.processEvents();
    const auto start = host.tickMs();
    for (;;) {
        const auto elapsed = host.tickMs() - start;
        if (elapsed >= ms) return;
        if (host.keyHeld(HeldKey::Esc)) {
            run.finish(run.line);
            return;
        }
        host.processEvents();
        host.sleepMs(static_cast<int>(std::min<unsigned long long>(ms - elapsed, 10)));
    }
}

void pageBack(ScriptRun& run) {
    const auto& table = run.in.script.pageTable;
    if (table.empty()) return;
    // The current page starts at the last marker at or before the current line.
    auto next = std::upper_bound(table.begin(), table.end(), run.line);
    const std::ptrdiff_t current = (next - table.begin()) - 1;
    run.jumpTo(table[static_cast<std::size_t>(std::max<std::ptrdiff_t>(current - 1, 0))]);
}

} // namespace quandril
