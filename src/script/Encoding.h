#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace quandril {

bool isValidUtf8(std::string_view bytes);
// The text of a script file as UTF-8. A byte-order mark names UTF-16 (either
// byte order) or UTF-8 and is dropped. Script files from older Windows
// installations are ANSI: bytes that are not valid UTF-8 are read as
// Windows-1252. A CR alone ends a line like CR LF and LF.
std::string decodeScriptFile(std::string_view bytes);

// Appends the code point as UTF-8.
void appendUtf8(std::string& out, std::uint32_t codePoint);
// The code point of the UTF-8 character at pos, which moves past it; a byte
// that starts no valid character gives U+FFFD and moves by one.
std::uint32_t nextCodePoint(std::string_view text, std::size_t& pos);
// Appends one Windows-1252 byte as UTF-8 ("?" for the five undefined bytes).
void appendCp1252(std::string& out, unsigned char byte);

} // namespace quandril
