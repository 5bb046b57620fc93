/*
 * Turns the raw bytes of a script file into UTF-8 text whose lines end in LF or CR LF. decodeBytes
 * picks the encoding from a byte-order mark, keeps the bytes when the rest is valid UTF-8, and
 * otherwise reads every byte as Windows-1252. decodeUtf16 and decodeCp1252 both build their output
 * through appendUtf8, and nextCodePoint reuses isValidUtf8 to check one character at a time.
 */
#include "script/Encoding.h"

#include "script/CodePages.h"

#include <cstdint>

namespace quandril {

bool isValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // The lead byte gives the count of continuation bytes; a stray continuation byte
        // (10xxxxxx) or a byte from F8 up gives -1.
        int extra = c < 0x80           ? 0
                    : (c >> 5) == 0x6  ? 1
                    : (c >> 4) == 0xE  ? 2
                    : (c >> 3) == 0x1E ? 3
                                       : -1;
        // C0 and C1 could only start overlong two-byte forms, and leads above F4 exceed U+10FFFF,
        // so both are rejected.
        if (extra < 0 || (extra == 1 && c < 0xC2) || (extra == 3 && c > 0xF4)) return false;
        // A character cut off by the end of the input makes the whole input invalid.
        if (extra > 0 && i + extra >= bytes.size()) return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void appendCp1252(std::string& out, unsigned char c) {
    const std::uint32_t cp = CodePageCharacter(1252, c);
    // Byte 0 maps to code point 0, so only a zero from any other byte means undefined and becomes
    // '?'.
    appendUtf8(out, cp != 0 || c == 0 ? cp : '?');
}

std::uint32_t nextCodePoint(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    const int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Validates only this character's bytes, so a bad byte yields U+FFFD and the next call resumes
    // at the following byte.
    if (!isValidUtf8(text.substr(pos, static_cast<std::size_t>(extra) + 1))) {
        ++pos;
        return 0xFFFD;
    }
    // The lead keeps 6 - extra payload bits: for C3 A9, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29
    // gives U+00E9.
    std::uint32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(text[pos + k]) & 0x3F);
    pos += static_cast<std::size_t>(extra) + 1;
    return cp;
}

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view Utf16BigEndianMark = "\xFE\xFF";

// UTF-16 after its byte-order mark; a lone surrogate becomes the replacement
// character (appendUtf8), an odd last byte is dropped.
std::string decodeUtf16(std::string_view bytes, bool bigEndian) {
    auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<std::uint32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    auto isHigh = [](std::uint32_t u) { return u >= 0xD800 && u < 0xDC00; };
    auto isLow = [](std::uint32_t u) { return u >= 0xDC00 && u < 0xE000; };
    std::string out;
    out.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        std::uint32_t cp = unit(i);
        // A high surrogate is joined only with a low one right after it: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600.
        if (isHigh(cp) && i + 3 < bytes.size() && isLow(unit(i + 2))) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        }
        appendUtf8(out, cp);
    }
    return out;
}

std::string decodeCp1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char ch : bytes)
        appendCp1252(out, static_cast<unsigned char>(ch));
    return out;
}

std::string decodeBytes(std::string_view bytes) {
    // The UTF-16 marks are tested before the UTF-8 one. Validity is judged over the whole rest, so
    // a single stray byte makes the entire file Windows-1252.
    if (bytes.starts_with(Utf16LittleEndianMark))
        return decodeUtf16(bytes.substr(Utf16LittleEndianMark.size()), false);
    if (bytes.starts_with(Utf16BigEndianMark))
        return decodeUtf16(bytes.substr(Utf16BigEndianMark.size()), true);
    if (bytes.starts_with(Utf8Mark)) bytes.remove_prefix(Utf8Mark.size());
    if (isValidUtf8(bytes)) return std::string(bytes);
    return decodeCp1252(bytes);
}

// Old Macintosh files end their lines with a CR alone.
void endLinesWithLineFeeds(std::string& text) {
    // CR LF pairs are left as they are; only a CR not followed by LF becomes LF.
    for (std::size_t i = text.find('\r'); i != std::string::npos; i = text.find('\r', i + 1))
        if (i + 1 == text.size() || text[i + 1] != '\n') text[i] = '\n';
}

} // namespace

std::string decodeScriptFile(std::string_view bytes) {
    std::string text = decodeBytes(bytes);
    endLinesWithLineFeeds(text);
    return text;
}

} // namespace quandril
