/*
 * Keeps script text as lines, and keeps sorted indices of the lines that pass a test in step with
 * every edit so that no later search scans the whole text. VectorTextBuffer stores the lines in a
 * vector, and splitLines turns file text into that vector. A LineSet is filled once by rebuild and
 * after that only shifts, adds or drops indices as lines are set, inserted or removed. IndexedText
 * sends each edit to the wrapped buffer first and then to both LineSets at the same index, and
 * counts the edit in its revision. findLabel then reads only the lines that hold an underscore.
 */
#include "script/TextBuffer.h"

#include <algorithm>

namespace quandril {

void VectorTextBuffer::insertLine(int index, const std::string& text) {
    // An index out of range is clamped rather than refused: -3 inserts at the front, and
    // lineCount()+5 appends.
    index = std::clamp(index, 0, lineCount());
    lines_.insert(lines_.begin() + index, text);
}

void VectorTextBuffer::removeLine(int index) {
    // Removing a line that does not exist does nothing.
    if (hasLine(index)) lines_.erase(lines_.begin() + index);
}

std::vector<std::string> VectorTextBuffer::splitLines(const std::string& text) {
    // Counted first, so the table is allocated once at its size: growing it
    // by doubling would hold up to three times the lines' own memory.
    std::size_t count = 0;
    // Each LF counted here ends a line, so there are at most count+1 lines.
    for (std::string::size_type at = text.find('\n'); at != std::string::npos;
         at = text.find('\n', at + 1))
        ++count;
    std::vector<std::string> lines;
    lines.reserve(count + 1);
    std::string::size_type start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        auto length = end - start;
        // A CR is dropped only when it is the last character before the LF or before the end of
        // the text: "a\r\nb\n" gives "a" and "b". Empty text gives no lines, and "\n\n" gives two
        // empty lines.
        if (length > 0 && text[end - 1] == '\r') --length;
        lines.emplace_back(text, start, length);
        start = end + 1;
    }
    return lines;
}

void LineSet::rebuild(const TextBuffer& text) {
    lines_.clear();
    for (int i = 0; i < text.lineCount(); ++i)
        if (test_(text.lineText(i))) lines_.push_back(i);
}

void LineSet::setLine(int index, std::string_view text) {
    // lower_bound gives the place where index is or would go, so the list stays sorted whether the
    // entry is added or erased there.
    const auto at = std::lower_bound(lines_.begin(), lines_.end(), index);
    const bool had = at != lines_.end() && *at == index;
    const bool has = test_(text);
    if (has && !had) lines_.insert(at, index);
    if (had && !has) lines_.erase(at);
}

void LineSet::insertLine(int index, std::string_view text) {
    // Shifting comes first so the new entry does not collide with the old one: with {2,5},
    // inserting a passing line at 2 gives {3,6} and then {2,3,6}.
    shiftFrom(index, 1);
    if (test_(text)) lines_.insert(std::lower_bound(lines_.begin(), lines_.end(), index), index);
}

void LineSet::removeLine(int index) {
    const auto at = std::lower_bound(lines_.begin(), lines_.end(), index);
    if (at != lines_.end() && *at == index) lines_.erase(at);
    shiftFrom(index, -1);
}

void LineSet::shiftFrom(int index, int by) {
    // Entries below index stay as they are, and since all the later entries move by the same
    // amount the list stays sorted.
    for (auto it = std::lower_bound(lines_.begin(), lines_.end(), index); it != lines_.end(); ++it)
        *it += by;
}

namespace {

bool holdsLabelMark(std::string_view line) {
    // Any underscore makes the line a candidate, and findLabel then looks for the whole mark.
    return line.find('_') != std::string_view::npos;
}

// "PAG(0)" in any case; looked for from its "(", which few lines hold.
bool holdsPageMarker(std::string_view line) {
    for (std::size_t open = line.find('('); open != std::string_view::npos;
         open = line.find('(', open + 1)) {
        // A match needs at least three characters before the "(" and the three characters "(0)"
        // from it on.
        if (open < 3 || line.substr(open, 3) != "(0)") continue;
        const std::string_view name = line.substr(open - 3, 3);
        // OR with 0x20 turns an ASCII upper-case letter into lower case, so "PAG", "pag" and "Pag"
        // all match.
        if ((name[0] | 0x20) == 'p' && (name[1] | 0x20) == 'a' && (name[2] | 0x20) == 'g')
            return true;
    }
    return false;
}

} // namespace

IndexedText::IndexedText(TextBuffer& lines)
    : lines_(lines), labelLines_(holdsLabelMark), pageMarkers_(holdsPageMarker) {
    reindex();
}

void IndexedText::reindex() {
    labelLines_.rebuild(lines_);
    pageMarkers_.rebuild(lines_);
    ++revision_;
}

void IndexedText::setLine(int index, const std::string& text) {
    // An index out of range is ignored, so the sets never hold a line that the buffer lacks.
    if (!hasLine(index)) return;
    lines_.setLine(index, text);
    labelLines_.setLine(index, text);
    pageMarkers_.setLine(index, text);
    ++revision_;
}

void IndexedText::insertLine(int index, const std::string& text) {
    // The index is clamped here as well, so the buffer and both sets insert at the same position.
    index = std::clamp(index, 0, lineCount());
    lines_.insertLine(index, text);
    labelLines_.insertLine(index, text);
    pageMarkers_.insertLine(index, text);
    ++revision_;
}

void IndexedText::removeLine(int index) {
    if (!hasLine(index)) return;
    lines_.removeLine(index);
    labelLines_.removeLine(index);
    pageMarkers_.removeLine(index);
    ++revision_;
}

std::optional<int> IndexedText::findLabel(std::string_view label, int line, int column) const {
    // For label "start" the mark looked for is "_start". The search is for a substring, so
    // "_starten" also matches it.
    const std::string mark = "_" + std::string(label);
    const auto& candidates = labelLines_.lines();
    for (auto it = std::lower_bound(candidates.begin(), candidates.end(), line);
         it != candidates.end(); ++it) {
        const std::string& text = lines_.lineText(*it);
        // Only on the start line does the search begin at column; every later line is searched
        // from its start. A column past the end of the line skips that line.
        const std::size_t from = *it == line ? static_cast<std::size_t>(column) : 0;
        if (from <= text.size() && text.find(mark, from) != std::string::npos) return *it;
    }
    return std::nullopt;
}

} // namespace quandril
