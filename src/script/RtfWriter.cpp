#include "script/CodePages.h"
#include "script/Encoding.h"
#include "script/RtfText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quandril {

namespace {

// The largest half-point size written, so pointSize is clamped to at most 1638 points.
constexpr int MaxHalfPoints = 3276;

// Fonts and colours of the document, numbered in order of appearance; the
// colour table starts with the automatic colour, which reads as black.
class Tables {
public:
    explicit Tables(const RtfDocument& document) {
        for (const RtfParagraph& paragraph : document.paragraphs)
            for (const RtfRun& run : paragraph) {
                if (!run.style.font.empty()) add(fonts_, run.style.font);
                if (run.style.colour != 0) add(colours_, run.style.colour);
            }
    }

    int font(const std::string& name) const { return indexOf(fonts_, name); }
    // Colour 0 is never added, so table slot 0 stays the automatic entry and stored colours shift
    // by one: the first distinct colour gets \cf1.
    int colour(std::uint32_t colour) const { return indexOf(colours_, colour) + 1; }
    const std::vector<std::string>& fonts() const { return fonts_; }
    const std::vector<std::uint32_t>& colours() const { return colours_; }

private:
    // A linear search keeps first-appearance order and drops duplicates.
    template <typename T> static void add(std::vector<T>& list, const T& item) {
        if (std::ranges::find(list, item) == list.end()) list.push_back(item);
    }
    template <typename T> static int indexOf(const std::vector<T>& list, const T& item) {
        return static_cast<int>(std::ranges::find(list, item) - list.begin());
    }

    std::vector<std::string> fonts_;
    std::vector<std::uint32_t> colours_;
};

void appendHexByte(std::string& out, unsigned char byte) {
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\'%02x", byte);
    out += escape;
}

void appendUnicode(std::string& out, std::uint32_t unit) {
    // Signed 16 bits, with "?" for readers that know no Unicode.
    out +=
        "\\u" +
        std::to_string(unit > 0x7FFF ? static_cast<int>(unit) - 0x10000 : static_cast<int>(unit)) +
        '?';
}

// Text as RTF: markup characters and everything outside printable ASCII
// escaped, so the file is plain ASCII. Inside a font table a ";" must not
// end the name, so it is escaped too.
void appendText(std::string& out, std::string_view text, bool inFontTable) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::uint32_t c = nextCodePoint(text, pos);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (c == '\n') {
            out += "\\par\n";
        } else if (c == '\r') {
            // A carriage return is dropped, so "\r\n" yields a single \par.
            continue;
        } else if (c >= 0x20 && c < 0x7F && !(inFontTable && c == ';')) {
            out += static_cast<char>(c);
        } else if (const auto byte = Cp1252Byte(c)) {
            appendHexByte(out, *byte);
        } else if (c > 0xFFFF) {
            // Splits into a UTF-16 surrogate pair, for example U+1F600: 0xF600 >> 10 is 0x3D,
            // giving 0xD83D, and 0xF600 & 0x3FF is 0x200, giving 0xDE00.
            appendUnicode(out, 0xD800 + ((c - 0x10000) >> 10));
            appendUnicode(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            appendUnicode(out, c);
        }
    }
}

int halfPoints(double pointSize) {
    if (!(pointSize > 0)) return 24; // NaN or no size: the default 12 points
    // For example, 10.25 points doubles to 20.5 and lround rounds it away from zero to 21
    // half-points.
    return static_cast<int>(std::lround(std::clamp(pointSize * 2, 1.0, 1.0 * MaxHalfPoints)));
}

void appendRun(std::string& out, const RtfRun& run, const Tables& tables) {
    const RtfStyle& style = run.style;
    out += '{';
    // An empty font writes no \f, leaving the reader's default font.
    if (!style.font.empty()) out += "\\f" + std::to_string(tables.font(style.font));
    out += "\\fs" + std::to_string(halfPoints(style.pointSize));
    if (style.bold) out += "\\b";
    if (style.italic) out += "\\i";
    if (style.underline) out += "\\ul";
    if (style.colour != 0) out += "\\cf" + std::to_string(tables.colour(style.colour));
    // The space ends the last control word, so run text beginning with a letter or digit is not
    // read as part of it.
    out += ' ';
    appendText(out, run.text, false);
    out += '}';
}

void appendTables(std::string& out, const Tables& tables) {
    out += "{\\fonttbl";
    for (std::size_t i = 0; i < tables.fonts().size(); ++i) {
        // Index i matches Tables::font because both follow the order of fonts_.
        out += "{\\f" + std::to_string(i) + "\\fnil ";
        appendText(out, tables.fonts()[i], true);
        out += ";}";
    }
    // The lone ";" is the automatic colour entry that the \cf numbers skip.
    out += "}\n{\\colortbl ;";
    for (const std::uint32_t colour : tables.colours())
        out += "\\red" + std::to_string((colour >> 16) & 0xFF) + "\\green" +
               std::to_string((colour >> 8) & 0xFF) + "\\blue" + std::to_string(colour & 0xFF) +
               ';';
    out += "}\n";
}

} // namespace

std::string WriteRtf(const RtfDocument& document) {
    const Tables tables(document);
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\uc1\n";
    appendTables(out, tables);
    for (std::size_t i = 0; i < document.paragraphs.size(); ++i) {
        // The separator goes only between paragraphs, so N paragraphs give N-1 \par, and an empty
        // paragraph still keeps its place.
        if (i > 0) out += "\\par\n";
        for (const RtfRun& run : document.paragraphs[i])
            appendRun(out, run, tables);
    }
    return out + "}\n";
}

} // namespace quandril
