#pragma once
#include <string>
#include <string_view>

// Text operations of the editor's menu, over the whole text in UTF-8 with
// "\n" line breaks.
namespace quandril::editor {

struct Replaced {
    std::string text;
    int count; // replacements made
};

// A number with at least two digits: "07", "12", "123".
std::string TwoDigits(int n);

// Non-overlapping occurrences, counted from the start.
int CountOccurrences(std::string_view text, std::string_view find);

// Replaces every occurrence from the start, continuing after each inserted
// replacement, so a replacement that contains the searched text ends.
Replaced ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement);

// Header marks "#NN" numbered anew from #01 in text order, up to a mark
// "#00", which stays and ends the numbering; at most 99 marks.
struct Renumbered {
    std::string text;
    int counter; // the last number given
};
Renumbered RenumberHeaderMarks(std::string_view text);

// Every tab becomes one blank.
Replaced RemoveTabs(std::string_view text);

// n > 0: every empty line gets one blank, then n blanks go before every line
// but the first; n < 0: up to |n| of those blanks go again. The count is that
// of the inserted or removed margins.
Replaced ShiftLeftMargin(std::string_view text, int n);

} // namespace quandril::editor
