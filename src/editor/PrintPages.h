#pragma once
#include <string>
#include <string_view>
#include <vector>

// The pages in which the editor text and the help text are printed.
namespace quandril::editor {

// The page separator the editor inserts with Ctrl Enter: a pilcrow and a
// line break.
inline constexpr std::string_view PageSeparator = "\xC2\xB6\n";

// The editor text split at every page separator; a text without one is one
// page.
std::vector<std::string> SplitEditorPages(std::string_view text);

// The help text's pages as lines: a line that starts with "." ends a page and
// is not printed itself. No page is empty except a help text without lines.
std::vector<std::vector<std::string>> SplitHelpPages(std::string_view help);

} // namespace quandril::editor
