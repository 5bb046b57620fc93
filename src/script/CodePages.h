#pragma once
#include <cstdint>
#include <optional>

namespace quandril {

// The character of a byte in a Windows, DOS or Macintosh code page (1252,
// 1250, 437, 10000, ...); 0 where the code page leaves the byte undefined.
// Code pages without a table read as Windows-1252, the code page of the
// classic scripts.
std::uint32_t CodePageCharacter(int codePage, unsigned char byte);

// The Windows-1252 byte of a character, nullopt when that code page has none.
std::optional<unsigned char> Cp1252Byte(std::uint32_t codePoint);

} // namespace quandril
