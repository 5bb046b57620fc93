#pragma once
#include <string>
#include <string_view>

namespace quandril {

bool isValidUtf8(std::string_view bytes);
// Script files from older Windows installations are ANSI: bytes that are not
// valid UTF-8 are read as Windows-1252.
std::string decodeScriptFile(std::string_view bytes);

} // namespace quandril
