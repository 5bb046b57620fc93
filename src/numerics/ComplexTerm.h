#pragma once
#include "numerics/ComplexValue.h"

#include <optional>
#include <string>

namespace quandril {

class Interpreter;

// Value of a complex term over point letters, plain numbers and parenthesised
// sub-terms with + - * / and ^ (the exponent is a real formula). Blanks are
// ignored; a leading sign and a sign after "(" stand for a factor +-1.
// nullopt for an unreadable operand, a zero divisor or an arithmetic fault.
std::optional<ComplexValue> EvaluateComplexTerm(std::string term, Interpreter& in);

} // namespace quandril
