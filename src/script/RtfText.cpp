#include "script/RtfText.h"

#include "script/Encoding.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <vector>

namespace quandril {

namespace {

// Destinations whose text is not part of the document.
constexpr std::string_view HiddenDestinations[] = {
    "fonttbl",      "colortbl",         "stylesheet", "info",    "pict",      "header", "footer",
    "headerl",      "headerr",          "footerl",    "footerr", "listtable", "object", "themedata",
    "latentstyles", "listoverridetable"};

// Control words that stand for a character.
struct CharacterWord {
    std::string_view word;
    std::uint32_t codePoint;
};
constexpr CharacterWord CharacterWords[] = {
    {"par", '\n'},      {"line", '\n'},        {"tab", '\t'},         {"lquote", 0x2018},
    {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"bullet", 0x2022},
    {"endash", 0x2013}, {"emdash", 0x2014},    {"emspace", ' '},
};

struct GroupState {
    bool hidden = false;
    int unicodeSkip = 1; // ANSI characters that follow a \uN
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

class RtfReader {
public:
    explicit RtfReader(std::string_view rtf) : rtf_(rtf) {}

    std::string read() {
        while (pos_ < rtf_.size()) {
            const char c = rtf_[pos_++];
            if (c == '{') {
                const GroupState inherited = state();
                groups_.push_back(inherited);
                groupStart_ = true;
                continue;
            }
            if (c == '}') {
                if (!groups_.empty()) groups_.pop_back();
                groupStart_ = false;
                continue;
            }
            if (c == '\\')
                controlSymbolOrWord();
            else if (c != '\r' && c != '\n')
                text(static_cast<unsigned char>(c));
            groupStart_ = false;
        }
        return out_;
    }

private:
    GroupState& state() {
        if (groups_.empty()) groups_.push_back({});
        return groups_.back();
    }

    void append(std::uint32_t codePoint) {
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        if (!state().hidden) appendUtf8(out_, codePoint);
    }

    void text(unsigned char c) {
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        if (!state().hidden) appendCp1252(out_, c);
    }

    void controlSymbolOrWord() {
        if (pos_ >= rtf_.size()) return;
        const char c = rtf_[pos_];
        if (std::isalpha(static_cast<unsigned char>(c))) {
            controlWord();
            return;
        }
        ++pos_;
        switch (c) {
        case '\'':
            hexCharacter();
            break;
        case '*':
            state().hidden = true;
            break; // an optional destination
        case '~':
            append(' ');
            break;
        case '_':
            append('-');
            break;
        case '\\':
        case '{':
        case '}':
            text(static_cast<unsigned char>(c));
            break;
        case '\r':
        case '\n':
            append('\n');
            break;
        default:
            break; // \- and other symbols print nothing
        }
    }

    void hexCharacter() {
        const int hi = pos_ < rtf_.size() ? hexDigit(rtf_[pos_]) : -1;
        const int lo = pos_ + 1 < rtf_.size() ? hexDigit(rtf_[pos_ + 1]) : -1;
        if (hi < 0 || lo < 0) { // a broken escape prints nothing
            pos_ += hi < 0 ? 0 : 1;
            return;
        }
        pos_ += 2;
        text(static_cast<unsigned char>(hi * 16 + lo));
    }

    void controlWord() {
        const std::size_t start = pos_;
        while (pos_ < rtf_.size() && std::isalpha(static_cast<unsigned char>(rtf_[pos_])))
            ++pos_;
        const std::string_view word = rtf_.substr(start, pos_ - start);
        const bool negative = pos_ < rtf_.size() && rtf_[pos_] == '-';
        if (negative) ++pos_;
        long long parameter = 0;
        bool hasParameter = false;
        while (pos_ < rtf_.size() && std::isdigit(static_cast<unsigned char>(rtf_[pos_]))) {
            parameter = std::min(parameter * 10 + (rtf_[pos_++] - '0'), 1'000'000'000LL);
            hasParameter = true;
        }
        if (negative) parameter = -parameter;
        if (pos_ < rtf_.size() && rtf_[pos_] == ' ') ++pos_;
        applyWord(word, hasParameter, parameter);
    }

    void applyWord(std::string_view word, bool hasParameter, long long parameter) {
        const bool atGroupStart = groupStart_;
        groupStart_ = false;
        if (atGroupStart &&
            std::ranges::find(HiddenDestinations, word) != std::end(HiddenDestinations)) {
            state().hidden = true;
            return;
        }
        if (word == "uc" && hasParameter) {
            state().unicodeSkip = static_cast<int>(std::clamp(parameter, 0LL, 10LL));
            return;
        }
        if (word == "u" && hasParameter) {
            // Signed 16-bit in the file; negative values count from 65536.
            const long long cp = parameter < 0 ? parameter + 65536 : parameter;
            if (cp > 0 && cp <= 0xFFFF) append(static_cast<std::uint32_t>(cp));
            pendingSkip_ = state().unicodeSkip;
            return;
        }
        for (const auto& character : CharacterWords) {
            if (character.word == word) {
                append(character.codePoint);
                return;
            }
        }
    }

    std::string_view rtf_;
    std::size_t pos_ = 0;
    std::vector<GroupState> groups_;
    bool groupStart_ = false;
    int pendingSkip_ = 0;
    std::string out_;
};

} // namespace

bool isRtf(std::string_view bytes) {
    return bytes.substr(0, 5) == "{\\rtf";
}

std::string RtfToPlainText(std::string_view rtf) {
    return RtfReader(rtf).read();
}

} // namespace quandril
