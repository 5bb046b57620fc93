#include "script/TextBuffer.h"

#include <algorithm>

namespace quandril {

void VectorTextBuffer::insertLine(int index, const std::string& text) {
    index = std::clamp(index, 0, lineCount());
    lines_.insert(lines_.begin() + index, text);
}

void VectorTextBuffer::removeLine(int index) {
    if (hasLine(index)) lines_.erase(lines_.begin() + index);
}

std::vector<std::string> VectorTextBuffer::splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

} // namespace quandril
