#pragma once
#include <string>
#include <string_view>

// Selected lines to graphics text-line commands and back (Ctrl F7, Shift F7).
namespace quandril::editor {

// Each selected line, and one blank line after them, becomes
// "txz(NN,line)" with NN counted from 00; an empty line gives a single blank.
std::string ToTextLineCommands(std::string_view selection);

// Each "txz" line gives its text after the first comma without the closing
// parenthesis; every other line, and one more line at the end, a single blank.
std::string FromTextLineCommands(std::string_view selection);

} // namespace quandril::editor
