// Removing old result lines: COMPRESS over a script and the cleaning below a
// command that F1 executes again.
#include "script/Interpreter.h"
#include "script/TextUtil.h"

#include <array>
#include <string_view>

namespace quandril {

namespace {

// Lines holding one of these words keep their "=" and everything else.
constexpr std::array<std::string_view, 19> ProtectedWords = {
    "select",  "invar",   "input2", "input3", "intex1",  "intex2",  "pause",
    "txt",     "tex",     "txz",    "txv",    "setfun1", "setfun2", "setfun3",
    "setfun4", "setfun5", "zufun0", "zufun1", "zufun2"};

bool isProtected(const std::string& line) {
    for (auto word : ProtectedWords)
        if (text::contains(line, word)) return true;
    return false;
}

// A line that starts with "." keeps its assignment but loses an old value.
std::string compressDotted(const std::string& line) {
    auto first = line.find('=');
    if (first == std::string::npos) return line;
    std::string rest = line.substr(first + 1);
    if (auto second = rest.find('='); second != std::string::npos) rest.erase(second);
    return line.substr(0, first + 1) + rest;
}

std::string compressLine(const std::string& trimmed) {
    if (trimmed.empty() || isProtected(trimmed)) return trimmed;
    if (trimmed[0] == '.') return compressDotted(trimmed);
    return trimmed.find('=') != std::string::npos ? std::string() : trimmed;
}

} // namespace

void Interpreter::Compress(int start, bool stopAtEnd, bool squeeze) {
    for (int i = start; i < text.lineCount(); ++i) {
        const std::string line = text.line(i);
        const std::string trimmed = text::trim(line);
        if (stopAtEnd && text::lower(trimmed) == "end.") break;
        if (trimmed.empty() || isProtected(trimmed)) continue; // left exactly as it is
        text.setLine(i, compressLine(trimmed));
    }
    for (int i = start; i < text.lineCount(); ++i) {
        const std::string line = text.line(i);
        if (text::lower(text::trim(line)) == "end") break;
        if (line.empty() && i + 1 < text.lineCount() && text.line(i + 1).empty()) {
            text.removeLine(i);
            --i;
        } else if (squeeze) {
            text.setLine(i, text::squeezeBlanks(line));
        }
    }
    text.setCaret(start, 0);
}

void Interpreter::CleanBelow(int commandLine) {
    // Walks the lines after the command up to a protected line or up to and
    // including the next command line; f is applied to each line's index.
    auto walk = [&](auto&& f) {
        for (int i = commandLine + 1; i < text.lineCount(); ++i) {
            const std::string bare = text::removeBlanks(text.line(i));
            if (!bare.empty() && bare[0] == '.') break;
            const bool isCommand =
                bare.size() >= 3 && commands_.isKnown(text::upper(bare.substr(0, 3)));
            i = f(i, bare);
            if (isCommand) break;
        }
    };
    walk([&](int i, const std::string& bare) {
        if (!bare.empty()) text.setLine(i, bare.find('=') != std::string::npos ? "" : bare);
        return i;
    });
    walk([&](int i, const std::string&) {
        const std::string line = text.line(i);
        if (line.empty() && i + 1 < text.lineCount() && text.line(i + 1).empty()) {
            text.removeLine(i);
            return i - 1;
        }
        text.setLine(i, text::squeezeBlanks(line));
        return i;
    });
    text.setCaret(commandLine, 0);
}

} // namespace quandril
