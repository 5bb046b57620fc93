// DZN and NZD: conversion between the decimal system and bases 2 to 36.
#include "numerics/CommandSupport.h"
#include "numerics/NumberCommands.h"
#include "script/ArgumentReaders.h"
#include "script/Interpreter.h"
#include "script/ResultLines.h"
#include "script/TextUtil.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace quandril {

namespace {

constexpr std::string_view DigitTable = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// round(n) when it is a base from 2 to 36.
std::optional<int> baseOf(double n) {
    const double base = std::nearbyint(n);
    if (base < 2 || base > 36) return std::nullopt;
    return static_cast<int>(base);
}

// Digits of v in the base; a negative v has none.
std::string digitsOf(std::int64_t v, int base) {
    if (v == 0) return "0";
    std::string digits;
    for (; v > 0; v /= base)
        digits.insert(digits.begin(), DigitTable[v % base]);
    return digits;
}

// Value of an upper-case digit text in the base; nullopt for a foreign digit
// or a value past 64 bits.
std::optional<std::int64_t> valueOf(std::string_view digits, int base) {
    std::int64_t sum = 0;
    for (char c : digits) {
        const auto digit = DigitTable.find(c);
        if (digit == std::string_view::npos || static_cast<int>(digit) >= base) return std::nullopt;
        if (__builtin_mul_overflow(sum, base, &sum) ||
            __builtin_add_overflow(sum, static_cast<std::int64_t>(digit), &sum))
            return std::nullopt;
    }
    return sum;
}

void commandDZN(Interpreter& in, const CommandCall& call) {
    const ValueList v = ReadNumbers(call.args, in.variables);
    if (!requireOutsideScripts(in, v.count() == 2)) return;
    const std::int64_t value = roundToInteger(v[0]);
    const auto base = baseOf(v[1]);
    if (!base) in.errorFlag = true;
    const std::string digits = base ? digitsOf(value, *base) : "0";
    in.InsertResultLine(call.line, 1, "= " + digits);
    if (in.scriptRunning) in.script.funtex1 = digits;
}

void commandNZD(Interpreter& in, const CommandCall& call) {
    const auto texts = SplitItems(call.args);
    if (!requireOutsideScripts(in, texts.size() == 2)) return;
    const ValueList n = ReadNumbers(texts.size() > 1 ? texts[1] : std::string(), in.variables);
    if (!requireOutsideScripts(in, n.count() == 1)) return;
    // A script converts the text held in funtex1, whatever the first argument says.
    const std::string digits = in.scriptRunning ? text::upper(in.script.funtex1) : texts[0];
    const auto base = baseOf(n[0]);
    const auto value = base ? valueOf(digits, *base) : std::nullopt;
    if (!value) in.errorFlag = true;
    InsertZResult(in, call, std::to_string(value.value_or(0)));
}

} // namespace

void registerBaseCommands(CommandTable& table) {
    table.bind("DZN", &commandDZN);
    table.bind("NZD", &commandNZD);
}

} // namespace quandril
