#pragma once
#include <cstddef>
#include <string_view>

namespace quandril::formula {

// The parser sees at most this many characters of the rewritten formula.
inline constexpr std::size_t kInputLimit = 159;

// Rewrites a formula into the parser's input: blanks removed, a..z upper-cased,
// PI spelled out, a sign after "(" or at the very start turned into a factor of
// -1 or +1, cut to kInputLimit characters. Returns the length written to out.
std::size_t RewriteFormula(std::string_view text, char (&out)[kInputLimit]);

} // namespace quandril::formula
