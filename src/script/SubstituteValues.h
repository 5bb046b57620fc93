#pragma once
#include <string>

namespace quandril {

class Interpreter;

// Puts values into a text shown to the user: <name> becomes the value of the
// variables in it (or the text of funtex1/funtex2), [P] the plane point P as
// P(x/y) and {P} the space point as P(x/y/z). Used by pause, setfun1/setfun2
// and the text commands.
std::string SubstituteValues(Interpreter& in, std::string text);

// A value as these texts and the input grid show it: whole numbers as they
// are, others with DecimalPlaces decimals.
std::string ShownValue(const Interpreter& in, double value);

} // namespace quandril
