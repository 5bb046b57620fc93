#include "editor/EditorText.h"

#include "script/Encoding.h"

#include <cstdlib>

namespace quandril::editor {

namespace {

constexpr int MaxHeaderMarks = 99;

// The byte length of the UTF-8 character at pos.
std::size_t characterLength(std::string_view text, std::size_t pos) {
    std::size_t next = pos;
    nextCodePoint(text, next);
    return next - pos;
}

// The bytes of "#" and the two characters after it, 0 when the text or the
// line ends before them: a mark never swallows a line break.
std::size_t headerMarkLength(std::string_view text, std::size_t hash) {
    std::size_t end = hash + 1;
    for (int i = 0; i < 2; ++i) {
        if (end >= text.size() || text[end] == '\n') return 0;
        end += characterLength(text, end);
    }
    return end - hash;
}

} // namespace

std::string TwoDigits(int n) {
    return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n);
}

int CountOccurrences(std::string_view text, std::string_view find) {
    if (find.empty()) return 0;
    int count = 0;
    for (std::size_t at = text.find(find); at != std::string_view::npos;
         at = text.find(find, at + find.size()))
        ++count;
    return count;
}

Replaced ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement) {
    Replaced out{{}, 0};
    if (find.empty()) {
        out.text = text;
        return out;
    }
    std::size_t from = 0;
    for (std::size_t at = text.find(find); at != std::string_view::npos;
         at = text.find(find, from)) {
        out.text.append(text.substr(from, at - from)).append(replacement);
        from = at + find.size();
        ++out.count;
    }
    out.text.append(text.substr(from));
    return out;
}

Renumbered RenumberHeaderMarks(std::string_view text) {
    Renumbered out{{}, 0};
    std::size_t copied = 0;
    for (std::size_t hash = text.find('#'); hash != std::string_view::npos;
         hash = text.find('#', hash + 1)) {
        const std::size_t length = headerMarkLength(text, hash);
        if (length == 0) continue;
        if (text.substr(hash + 1, length - 1) == "00" || out.counter == MaxHeaderMarks) break;
        out.text.append(text.substr(copied, hash - copied)).append("#" + TwoDigits(++out.counter));
        copied = hash + length;
        hash = copied - 1;
    }
    out.text.append(text.substr(copied));
    return out;
}

Replaced RemoveTabs(std::string_view text) {
    return ReplaceAll(text, "\t", " ");
}

Replaced ShiftLeftMargin(std::string_view text, int n) {
    if (n == 0) return {std::string(text), 0};
    const std::string margin(static_cast<std::size_t>(std::abs(static_cast<long long>(n))), ' ');
    if (n < 0) return ReplaceAll(text, "\n" + margin, "\n");
    // Every empty line, also one that follows another, gets its blank: a
    // plain replace-all of two line breaks would skip every second one.
    std::string withBlanks;
    for (std::size_t i = 0; i < text.size(); ++i) {
        withBlanks += text[i];
        if (text[i] == '\n' && i + 1 < text.size() && text[i + 1] == '\n') withBlanks += ' ';
    }
    return ReplaceAll(withBlanks, "\n", "\n" + margin);
}

} // namespace quandril::editor
