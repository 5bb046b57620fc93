#pragma once
#include "formula/EvalResult.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quandril {

class Interpreter;

// The nearest integer (ties to even) and the integer part as 64-bit integers.
// A value that is not finite or does not fit is an overflow (FloatingPointFault).
// The results stay above the smallest 64-bit value, so x % -1 is safe.
std::int64_t roundToInteger(double value);
std::int64_t truncToInteger(double value);

// The value rounded to 0 decimals, of any size: the "whole" result form.
std::string wholeForm(double value);

// A check that holds in scripts too: on failure the command reports an
// evaluation error; returns whether it may go on.
bool require(Interpreter& in, bool passed);
// A check made only outside scripts; a running script goes on with what it read.
bool requireOutsideScripts(Interpreter& in, bool passed);

// The whole argument text after variable substitution, read as one plain number.
std::optional<double> readSingleNumber(Interpreter& in, const std::string& args);

// A formula item evaluated after its variable letters were replaced by their values.
EvalResult evaluateItem(const Interpreter& in, const std::string& item);

// funtex1 or funtex2 when the text is exactly that name (any case), else null.
std::string* textVariableNamed(Interpreter& in, const std::string& name);

} // namespace quandril
