/*
 * Splits texts into printable pages: the editor text at its separators, the help text at lines
 * that start with a dot.
 */
#include "editor/PrintPages.h"

#include "script/TextBuffer.h"

namespace quandril::editor {

std::vector<std::string> SplitEditorPages(std::string_view text) {
    std::vector<std::string> pages;
    std::size_t from = 0;
    for (std::size_t at = text.find(PageSeparator); at != std::string_view::npos;
         at = text.find(PageSeparator, from)) {
        pages.emplace_back(text.substr(from, at - from));
        from = at + PageSeparator.size();
    }
    // The rest after the last separator, even an empty one, is always a page, so n separators give
    // n + 1 pages.
    pages.emplace_back(text.substr(from));
    return pages;
}

std::vector<std::vector<std::string>> SplitHelpPages(std::string_view help) {
    std::vector<std::vector<std::string>> pages(1);
    for (std::string& line : VectorTextBuffer::splitLines(std::string(help))) {
        if (!line.empty() && line.front() == '.') {
            // Consecutive dot lines start no empty page.
            if (!pages.back().empty()) pages.emplace_back();
            continue;
        }
        pages.back().push_back(std::move(line));
    }
    if (pages.size() > 1 && pages.back().empty()) pages.pop_back();
    return pages;
}

} // namespace quandril::editor
