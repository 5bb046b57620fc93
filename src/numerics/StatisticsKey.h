#pragma once
#include <string_view>

namespace quandril {

class Host;
class TextBuffer;

// The F9 key on a selection that ends on line endLine: the statistics lines
// go below that line (after one blank line is appended to the text), the
// caret at the selection's end. Without numbers, or when the statistics
// fail, a message instead and the text stays as it is.
void ApplyStatisticsKey(TextBuffer& text, Host& host, std::string_view selection, int endLine,
                        int endColumn);

} // namespace quandril
