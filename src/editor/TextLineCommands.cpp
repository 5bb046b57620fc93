#include "editor/TextLineCommands.h"

#include "editor/EditorText.h"
#include "script/TextBuffer.h"
#include "script/TextUtil.h"

#include <functional>
#include <vector>

namespace quandril::editor {

namespace {

// The selection's lines and one blank line, each converted and ended by a
// line break; the last break only when the selection itself ended with one,
// so the text after the selection stays on its own line as before.
std::string convertLines(std::string_view selection,
                         const std::function<std::string(int, const std::string&)>& convert) {
    std::vector<std::string> lines = VectorTextBuffer::splitLines(std::string(selection));
    lines.push_back(" ");
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += '\n';
        out += convert(static_cast<int>(i), lines[i]);
    }
    if (!selection.empty() && selection.back() == '\n') out += '\n';
    return out;
}

std::string blankWhenEmpty(std::string s) {
    return s.empty() ? " " : s;
}

} // namespace

std::string ToTextLineCommands(std::string_view selection) {
    return convertLines(selection, [](int i, const std::string& line) {
        return "txz(" + TwoDigits(i) + "," + blankWhenEmpty(text::trim(line)) + ")";
    });
}

std::string FromTextLineCommands(std::string_view selection) {
    return convertLines(selection, [](int, const std::string& line) {
        const std::string trimmed = text::trim(line);
        // Command names are case-insensitive, so "TXZ(" lines convert too.
        if (!text::contains(text::lower(trimmed), "txz")) return std::string(" ");
        const std::size_t comma = trimmed.find(',');
        std::string part =
            text::trim(comma == std::string::npos ? trimmed : trimmed.substr(comma + 1));
        if (!part.empty() && part.back() == ')') part.pop_back();
        return part;
    });
}

} // namespace quandril::editor
