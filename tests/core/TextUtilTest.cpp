/*
 * Tests text::replaceAll, which changes the string in place from left to right. Matches never
 * overlap, inserted text is not searched again, and an empty pattern leaves the text untouched.
 */
#include "script/TextUtil.h"

#include <gtest/gtest.h>

using namespace quandril;

TEST(TextUtil, ReplaceAllReplacesEveryMatchOnce) {
    struct Case {
        std::string text, from, to, expected;
    };
    // In "\r\n\n\r", only the first two characters form the pattern, so the rest stays.
    const Case cases[] = {
        {"a&b&&c", "&", "\n", "a\nb\n\nc"},
        {"(-x)*(-(y))", "(-", "((0-1)*", "((0-1)*x)*((0-1)*(y))"},
        {"aaaa", "aa", "a", "aa"},    // matches do not overlap
        {"aaa", "a", "aa", "aaaaaa"}, // replacements are not searched again
        {"\r\n\n\r", "\r\n", "|", "|\n\r"},
        {"nothing", "&", "x", "nothing"},
        {"", "&", "x", ""},
        {"keep", "", "x", "keep"},
    };
    for (const Case& c : cases) {
        std::string s = c.text;
        text::replaceAll(s, c.from, c.to);
        EXPECT_EQ(s, c.expected) << c.text;
    }
}
