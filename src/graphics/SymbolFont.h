#pragma once
#include <string>
#include <string_view>

namespace quandril {

// The font "Symbol" shows Latin letters as the Greek letters of the classic
// Symbol encoding (a as alpha, f as phi, ...). No such font exists on every
// system, so the canvas maps the characters itself and draws them in an
// ordinary font.
bool isSymbolFont(std::string_view fontName);
// The text in UTF-8 as the Symbol font shows it; other characters unchanged.
std::string SymbolText(std::string_view text);

} // namespace quandril
