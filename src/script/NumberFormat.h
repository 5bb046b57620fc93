#pragma once
#include <stdexcept>
#include <string>

namespace quandril {

// A floating-point fault (division by zero, invalid operation, overflow) met
// by a command. ExecuteLine catches it and only sets the error flag.
struct FloatingPointFault : std::runtime_error {
    FloatingPointFault() : std::runtime_error("floating-point fault") {}
};

// Throws FloatingPointFault unless value is finite; returns it otherwise.
double checkFinite(double value);

// Fixed point with exactly `decimals` digits (0..14), rounded half away from
// zero on the value's shortest decimal text, never a negative zero. A value
// that is not finite is a floating-point fault.
std::string FormatNumber(double value, int decimals);

// FormatNumber with the trailing zeros (and then a trailing ".") removed.
std::string FormatNumberTrimmed(double value, int decimals);

// The value with 16 decimals, trailing zeros and a trailing "." removed.
std::string CompactNumber(double value);
// The number CompactNumber's text reads back as, without the text.
double CompactValue(double value);

} // namespace quandril
