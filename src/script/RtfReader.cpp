/*
 * Converts RTF text into an RtfDocument of paragraphs, each a list of styled runs, in one forward
 * pass. read() dispatches on braces, backslashes and plain bytes. A stack of GroupState copies the
 * enclosing state on "{" and drops it on "}", so formatting and destination are scoped to groups.
 * Control words either pick a destination at a group's start (font table, colour table, hidden
 * part), change formatting and the code page, or emit characters. Text bytes pass through the code
 * page and surrogate pairing into the last run, the font-name buffer or nowhere. Reading ends with
 * the document when the outermost group closes, or with a reason string otherwise.
 */
#include "script/CodePages.h"
#include "script/Encoding.h"
#include "script/RtfText.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <map>

namespace quandril {

namespace {

// Where the text of a group goes.
enum class Destination { Text, FontTable, ColourTable, Hidden };

// Destinations whose text is not part of the document.
constexpr std::string_view HiddenDestinations[] = {"stylesheet",   "info",
                                                   "pict",         "header",
                                                   "footer",       "headerl",
                                                   "headerr",      "footerl",
                                                   "footerr",      "listtable",
                                                   "object",       "themedata",
                                                   "latentstyles", "listoverridetable",
                                                   "filetbl",      "revtbl",
                                                   "rsidtbl",      "generator"};

// Control words that stand for a character.
struct CharacterWord {
    // The word without its backslash, as controlWord reads it.
    std::string_view word;
    std::uint32_t codePoint;
};
// Table cells become tabs, and the em and en spaces plain spaces.
constexpr CharacterWord CharacterWords[] = {
    {"tab", '\t'},         {"cell", '\t'},        {"lquote", 0x2018}, {"rquote", 0x2019},
    {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"bullet", 0x2022}, {"endash", 0x2013},
    {"emdash", 0x2014},    {"emspace", ' '},      {"enspace", ' '},
};

// Control words that end a paragraph.
constexpr std::string_view ParagraphWords[] = {"par", "line", "row", "sect", "page"};

// Control words that name the document's code page without a number.
struct CodePageWord {
    std::string_view word;
    int codePage;
};
// Like \ansicpgN, these only assign codePage_, so the last one read wins.
constexpr CodePageWord CodePageWords[] = {
    {"ansi", 1252}, {"mac", 10000}, {"pc", 437}, {"pca", 850}};

// Each of these turns underline on (off with a 0 parameter); "ulnone" turns it off.
constexpr std::string_view UnderlineWords[] = {"ul", "uld", "uldb", "ulw", "uldash", "ulwave"};

// 24 half-points give a 12-point size when no \fs applies.
constexpr int DefaultHalfPoints = 24;
// Caps \fs, so pointSize never exceeds 1638.
constexpr int MaxHalfPoints = 3276;
constexpr int MaxUnicodeSkip = 10;
// Digits saturate here, so a long number cannot overflow long long and still fits an int.
constexpr long long MaxParameter = 1'000'000'000;

struct GroupState {
    Destination destination = Destination::Text;
    int font = -1; // -1: the document's default font
    int halfPoints = DefaultHalfPoints;
    bool bold = false, italic = false, underline = false;
    // Index into colours_; an index out of range leaves the style's default colour.
    int colour = 0;
    int unicodeSkip = 1; // substitute characters that follow a \uN

    // Resets formatting only; destination and unicodeSkip stay.
    void plain() {
        font = -1;
        halfPoints = DefaultHalfPoints;
        bold = italic = underline = false;
        colour = 0;
    }
};

// Returns -1 for anything that is not a hex digit, in either case.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

template <typename Table> bool listed(const Table& table, std::string_view word) {
    return std::ranges::find(table, word) != std::end(table);
}

bool isHighSurrogate(std::uint32_t c) {
    return c >= 0xD800 && c < 0xDC00;
}
bool isLowSurrogate(std::uint32_t c) {
    return c >= 0xDC00 && c < 0xE000;
}

class RtfReader {
public:
    // Starts with one empty paragraph, so appendToRun always has a back() to write to.
    explicit RtfReader(std::string_view rtf) : rtf_(rtf) { document_.paragraphs.emplace_back(); }

    std::optional<RtfDocument> read(std::string& error) {
        if (!isRtf(rtf_)) return fail(error, "keine RTF-Datei");
        // Also stops as soon as skipBinary records a malformed_ reason.
        while (pos_ < rtf_.size() && !malformed_) {
            const char c = rtf_[pos_++];
            if (c == '{') {
                openGroup();
            } else if (c == '}') {
                // Anything after the final "}" is ignored.
                if (closeGroup()) return document_; // the document ends here
            } else if (c == '\\') {
                controlSymbolOrWord();
            } else if (c != '\r' && c != '\n') {
                // Any literal text ends the group start, so a later "\*" or destination word no
                // longer acts as one.
                groupStart_ = false;
                byte(static_cast<unsigned char>(c), true);
            }
        }
        return fail(error,
                    malformed_ ? malformed_ : "RTF-Datei unvollst\xC3\xA4ndig: Gruppe ohne Ende");
    }

private:
    // Always yields nullopt, so read can return the call directly.
    std::optional<RtfDocument> fail(std::string& error, const char* reason) {
        error = reason;
        return std::nullopt;
    }

    GroupState& state() { return groups_.back(); }

    void openGroup() {
        // The outermost group starts from defaults; nested groups inherit a copy whose changes
        // vanish at "}".
        groups_.push_back(groups_.empty() ? GroupState{} : state());
        groupStart_ = true;
        pendingSkip_ = 0;
        styleChanged_ = true;
    }

    // True when the outermost group closed.
    bool closeGroup() {
        // A lone high surrogate is emitted before the pop, so it lands in this group's
        // destination.
        flushSurrogate();
        groupStart_ = false;
        pendingSkip_ = 0;
        styleChanged_ = true;
        // A font entry that lacks its ";" is still committed when its group closes, as in "{\f1
        // Arial}".
        if (state().destination == Destination::FontTable) commitFont();
        groups_.pop_back();
        return groups_.empty();
    }

    // One byte of text in the document's code page; literal bytes end font
    // and colour table entries at ";", escaped ones never do.
    void byte(unsigned char c, bool literal) {
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        // Only a literal ";" ends a table entry; an escaped "\'3b" is ordinary text.
        if (literal && c == ';') {
            if (state().destination == Destination::FontTable) return commitFont();
            if (state().destination == Destination::ColourTable) return commitColour();
        }
        const std::uint32_t character = CodePageCharacter(codePage_, c);
        // A result of 0 for a nonzero byte means the code page has no character for it, which is
        // shown as '?'.
        textCharacter(character != 0 || c == 0 ? character : '?');
    }

    // A character of the text; a \uN surrogate pair makes one character.
    void textCharacter(std::uint32_t c) {
        if (isLowSurrogate(c) && highSurrogate_) {
            // Example: 0xD83D followed by 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            c = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (c - 0xDC00);
            highSurrogate_ = 0;
        }
        // A high surrogate that the current character does not complete becomes U+FFFD first.
        flushSurrogate();
        // A high surrogate is held until the next character decides whether it pairs.
        if (isHighSurrogate(c)) {
            highSurrogate_ = c;
            return;
        }
        // Line breaks are paragraphs; a NUL is no text.
        if (c == 0 || c == '\r' || c == '\n') return;
        // Colour table text is dropped, because entries are built from \red, \green and \blue.
        switch (state().destination) {
        case Destination::Text:
            appendToRun(c);
            break;
        case Destination::FontTable:
            appendUtf8(fontName_, c);
            break;
        case Destination::ColourTable:
        case Destination::Hidden:
            break;
        }
    }

    // A lone half of a surrogate pair stands for a character it cannot show.
    void flushSurrogate() {
        if (!highSurrogate_) return;
        // Cleared before the call, so textCharacter's own flush finds nothing and does not
        // recurse.
        highSurrogate_ = 0;
        textCharacter(0xFFFD);
    }

    RtfStyle currentStyle() const {
        const GroupState& s = groups_.back();
        RtfStyle style;
        // An unknown font number leaves the style's font at its default.
        const auto font = fonts_.find(s.font >= 0 ? s.font : defaultFont_);
        if (font != fonts_.end()) style.font = font->second;
        // Example: 24 half-points give 12.0 points.
        style.pointSize = s.halfPoints / 2.0;
        style.bold = s.bold;
        style.italic = s.italic;
        style.underline = s.underline;
        if (s.colour >= 0 && static_cast<std::size_t>(s.colour) < colours_.size())
            style.colour = colours_[static_cast<std::size_t>(s.colour)];
        return style;
    }

    void appendToRun(std::uint32_t c) {
        RtfParagraph& paragraph = document_.paragraphs.back();
        // styleChanged_ is set by every control word and brace, so the style comparison decides;
        // text in an unchanged style extends the last run.
        if (styleChanged_) { // the style is looked up only when it may have changed
            RtfStyle style = currentStyle();
            if (paragraph.empty() || !(paragraph.back().style == style))
                paragraph.push_back({{}, std::move(style)});
            styleChanged_ = false;
        }
        appendUtf8(paragraph.back().text, c);
    }

    void paragraphBreak() {
        flushSurrogate();
        if (state().destination != Destination::Text) return;
        // Breaks inside tables or hidden parts add no paragraph.
        document_.paragraphs.emplace_back();
        styleChanged_ = true;
    }

    void commitFont() {
        styleChanged_ = true;
        // An entry without a number or with an empty name is dropped; the name is trimmed of
        // spaces, and an all-space name is stored as "".
        if (fontNumber_ >= 0 && !fontName_.empty()) {
            const auto first = fontName_.find_first_not_of(' ');
            const auto last = fontName_.find_last_not_of(' ');
            fonts_[fontNumber_] =
                first == std::string::npos ? "" : fontName_.substr(first, last - first + 1);
        }
        // Cleared so the next entry starts fresh.
        fontNumber_ = -1;
        fontName_.clear();
    }

    void commitColour() {
        styleChanged_ = true;
        // Every ";" appends an entry even when no component was set, so a leading ";" makes entry
        // 0 the value 0.
        colours_.push_back(colourEntry_);
        colourEntry_ = 0;
    }

    void setColourComponent(int shift, long long value) {
        const auto component = static_cast<std::uint32_t>(std::clamp(value, 0LL, 255LL));
        // Entries are laid out as 0xRRGGBB. Example: red 255 with shift 16 sets 0xFF0000 and keeps
        // green and blue.
        colourEntry_ = (colourEntry_ & ~(0xFFu << shift)) | (component << shift);
    }

    void controlSymbolOrWord() {
        // A backslash at the very end of the input is ignored.
        if (pos_ >= rtf_.size()) return;
        const char c = rtf_[pos_];
        if (std::isalpha(static_cast<unsigned char>(c))) {
            controlWord();
            return;
        }
        ++pos_;
        // Captured before clearing, because only a "\*" at a group's start hides the group.
        const bool atGroupStart = groupStart_;
        groupStart_ = false;
        switch (c) {
        case '\'':
            hexCharacter();
            break;
        case '*': // an optional destination this reader does not know
            if (atGroupStart) state().destination = Destination::Hidden;
            break;
        case '~':
            textCharacter(' ');
            break;
        case '_':
            textCharacter('-');
            break;
        case '\\':
        case '{':
        case '}':
            // Escaped braces and backslashes are text and never end a group or a table entry.
            byte(static_cast<unsigned char>(c), false);
            break;
        case '\r':
        case '\n':
            // A backslash followed by a line break is a paragraph break.
            paragraphBreak();
            break;
        default:
            break; // \- and other symbols print nothing
        }
    }

    void hexCharacter() {
        const int hi = pos_ < rtf_.size() ? hexDigit(rtf_[pos_]) : -1;
        const int lo = pos_ + 1 < rtf_.size() ? hexDigit(rtf_[pos_ + 1]) : -1;
        if (hi < 0 || lo < 0) { // a broken escape prints nothing
            // If only the first digit is valid, just that digit is consumed: "\'4z" drops "4" and
            // leaves "z" as text.
            pos_ += hi < 0 ? 0 : 1;
            return;
        }
        pos_ += 2;
        // Example: "\'e9" gives byte 233, which then goes through the code page.
        byte(static_cast<unsigned char>(hi * 16 + lo), false);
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
            // Values saturate at MaxParameter instead of overflowing.
            parameter = std::min(parameter * 10 + (rtf_[pos_++] - '0'), MaxParameter);
            hasParameter = true;
        }
        if (negative) parameter = -parameter;
        // One space after a word is its delimiter; any further spaces are text.
        if (pos_ < rtf_.size() && rtf_[pos_] == ' ') ++pos_;
        const bool atGroupStart = groupStart_;
        groupStart_ = false;
        // Only the first control word of a group may choose a destination.
        if (atGroupStart && destinationWord(word)) return;
        applyWord(word, hasParameter, parameter);
    }

    bool destinationWord(std::string_view word) {
        Destination& destination = state().destination;
        // Once a group is hidden it stays hidden, and nested groups inherit that in their copy.
        if (destination == Destination::Hidden) return false;
        if (word == "fonttbl")
            destination = Destination::FontTable;
        else if (word == "colortbl")
            destination = Destination::ColourTable;
        else if (listed(HiddenDestinations, word))
            destination = Destination::Hidden;
        else
            return false;
        return true;
    }

    void applyWord(std::string_view word, bool hasParameter, long long parameter) {
        GroupState& s = state();
        styleChanged_ = true;
        // "\b" and "\b1" turn bold on, "\b0" turns it off.
        const bool on = !hasParameter || parameter != 0;
        const int number = static_cast<int>(parameter);
        // \bin without a number skips no bytes.
        if (word == "bin") return skipBinary(hasParameter ? parameter : 0);
        if (word == "u" && hasParameter) {
            // Signed 16 bits in the file; negative values count from 65536.
            const long long c = parameter < 0 ? parameter + 65536 : parameter;
            // Out-of-range values and 0 print nothing, but the substitute bytes are still skipped.
            if (c > 0 && c <= 0xFFFF) textCharacter(static_cast<std::uint32_t>(c));
            pendingSkip_ = s.unicodeSkip;
        } else if (word == "uc" && hasParameter) {
            s.unicodeSkip = static_cast<int>(std::clamp(parameter, 0LL, 1LL * MaxUnicodeSkip));
        } else if (listed(ParagraphWords, word)) {
            paragraphBreak();
        } else if (word == "b") {
            s.bold = on;
        } else if (word == "i") {
            s.italic = on;
        } else if (listed(UnderlineWords, word)) {
            s.underline = on;
        } else if (word == "ulnone") {
            s.underline = false;
        } else if (word == "plain") {
            s.plain();
        } else if (word == "f" && hasParameter) {
            // Inside the font table, each \fN commits the previous entry and starts a new one.
            if (s.destination == Destination::FontTable) {
                commitFont();
                fontNumber_ = number;
            } else {
                s.font = number;
            }
        } else if (word == "fs" && hasParameter && parameter > 0) {
            // A size of 0 or less is ignored.
            s.halfPoints = static_cast<int>(std::min(parameter, 1LL * MaxHalfPoints));
        } else if (word == "cf" && hasParameter) {
            s.colour = number;
        } else if (word == "deff" && hasParameter) {
            defaultFont_ = number;
        } else if (word == "ansicpg" && hasParameter) {
            codePage_ = number;
        } else if (s.destination == Destination::ColourTable && hasParameter &&
                   (word == "red" || word == "green" || word == "blue")) {
            setColourComponent(word == "red" ? 16 : word == "green" ? 8 : 0, parameter);
        } else {
            // Any other word can only name a code page or a character; unknown words change
            // nothing beyond styleChanged_.
            for (const auto& page : CodePageWords)
                if (page.word == word) codePage_ = page.codePage;
            for (const auto& named : CharacterWords)
                if (named.word == word) textCharacter(named.codePoint);
        }
    }

    // \binN: N bytes of data that are no text, whatever they hold.
    void skipBinary(long long count) {
        if (count <= 0) return;
        // Compares against the bytes that remain, so pos_ + count is never formed; setting
        // malformed_ ends the read loop.
        if (static_cast<unsigned long long>(count) > rtf_.size() - pos_) {
            malformed_ = "RTF-Datei unvollst\xC3\xA4ndig: Bin\xC3\xA4rdaten ohne Ende";
            return;
        }
        pos_ += static_cast<std::size_t>(count);
    }

    // A view; the input must stay alive while the reader runs.
    std::string_view rtf_;
    std::size_t pos_ = 0;
    std::vector<GroupState> groups_;
    bool groupStart_ = false;
    int pendingSkip_ = 0;
    // A held high surrogate, or 0 when none is pending.
    std::uint32_t highSurrogate_ = 0;
    // Stays 1252 until \ansicpgN or a code page word is read.
    int codePage_ = 1252;
    // Value of \deffN, used for a group whose font is -1.
    int defaultFont_ = -1;
    std::map<int, std::string> fonts_;
    // -1 while the current font-table entry has no \f number yet.
    int fontNumber_ = -1;
    std::string fontName_;
    std::vector<std::uint32_t> colours_;
    std::uint32_t colourEntry_ = 0;
    // Null while reading goes on; a reason string stops the loop and is reported.
    const char* malformed_ = nullptr;
    bool styleChanged_ = true;
    RtfDocument document_;
};

} // namespace

std::optional<RtfDocument> ReadRtf(std::string_view rtf, std::string& error) {
    // Each call uses a fresh reader, so calls share no state.
    return RtfReader(rtf).read(error);
}

} // namespace quandril
