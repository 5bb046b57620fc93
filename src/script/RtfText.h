#pragma once
#include <string>
#include <string_view>

namespace quandril {

// Whether the bytes are an RTF document ("{\rtf" at the start).
bool isRtf(std::string_view bytes);

// The plain text of an RTF document as UTF-8, paragraphs ended by "\n".
// Formatting, font and colour tables, pictures and other hidden
// destinations are dropped; characters written as \'hh are Windows-1252,
// \uN gives the code point N and skips its ANSI substitute.
std::string RtfToPlainText(std::string_view rtf);

} // namespace quandril
