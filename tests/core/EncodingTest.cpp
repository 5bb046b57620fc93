/*
 * Checks that decodeScriptFile turns script bytes into UTF-8 text. The input may be UTF-8 with or
 * without a mark, Windows-1252, or UTF-16 with a byte-order mark in either order. A lone CR
 * becomes LF, while CR LF pairs stay as they are.
 */
#include "script/Encoding.h"

#include <gtest/gtest.h>

using namespace quandril;

namespace {

// The text as UTF-16 with a byte-order mark, in either byte order.
std::string utf16(std::u16string_view text, bool bigEndian) {
    // The mark comes first, because the decoder uses it to choose the byte order.
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t unit : text) {
        // Each 16-bit unit is split into its high and low byte, and bigEndian decides which byte
        // goes first.
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

} // namespace

TEST(DecodeScriptFile, ReadsEveryEncodingAndLineEnd) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    // In UTF-16, a surrogate pair is decoded as one character and a lone surrogate is replaced
    // rather than dropped; an odd trailing byte is ignored.
    const std::vector<Case> cases = {
        {"utf-8", "a = 2\nb = \xC3\xA4\n", "a = 2\nb = \xC3\xA4\n"},
        {"utf-8 with mark",
         "\xEF\xBB\xBF"
         "begin\r\n",
         "begin\r\n"},
        {"windows-1252", "b = \xE4 \x80\n", "b = \xC3\xA4 \xE2\x82\xAC\n"},
        {"utf-16 little endian", utf16(u"begin\r\na = \u00e4\r\n", false),
         "begin\r\na = \xC3\xA4\r\n"},
        {"utf-16 big endian", utf16(u"end.\n\u20ac", true), "end.\n\xE2\x82\xAC"},
        {"utf-16 pair and lone surrogate", utf16(u"\U0001F600\xD800x", false),
         "\xF0\x9F\x98\x80\xEF\xBF\xBDx"},
        {"utf-16 odd last byte", utf16(u"ab", false) + "c", "ab"},
        {"cr only", "begin\ra = 1\rend.\r", "begin\na = 1\nend.\n"},
        {"cr only in utf-16", utf16(u"a\rb", true), "a\nb"},
        {"cr lf and lone cr", "a\r\nb\r\rc", "a\r\nb\n\nc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeScriptFile(c.bytes), c.text) << c.name;
}
