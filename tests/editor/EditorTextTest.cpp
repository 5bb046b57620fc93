/*
 * Tests the editor's whole-text edits. Each one returns the new text with a count: matches
 * replaced, marks renumbered, tabs removed or lines shifted. The cases check that ReplaceAll
 * agrees with CountOccurrences, where renumbering stops, and how empty lines and short indents are
 * treated when shifting the margin.
 */
#include "editor/EditorText.h"

#include <gtest/gtest.h>

using namespace quandril::editor;

TEST(EditorText, ReplaceAllContinuesAfterTheInsertedText) {
    struct Case {
        std::string text, find, replacement, result;
        int count;
    };
    // Searching resumes after each inserted replacement, so replacing "a" with "aa" ends after two
    // replacements. The count always equals CountOccurrences.
    const Case cases[] = {
        {"a b a", "a", "aa", "aa b aa", 2}, // a replacement holding the text ends
        {"aaa", "aa", "x", "xa", 1},        // non-overlapping
        {"abc", "", "x", "abc", 0},         // nothing to find
        {"abc", "d", "x", "abc", 0},        {"\xC3\xA4x\xC3\xA4", "\xC3\xA4", "ae", "aexae", 2},
    };
    for (const Case& c : cases) {
        const Replaced r = ReplaceAll(c.text, c.find, c.replacement);
        EXPECT_EQ(r.text, c.result) << c.text;
        EXPECT_EQ(r.count, c.count) << c.text;
        EXPECT_EQ(CountOccurrences(c.text, c.find), c.count) << c.text;
    }
}

TEST(EditorText, RenumberHeaderMarksUpToTheEndMark) {
    struct Case {
        std::string text, result;
        int counter;
    };
    // A mark is "#" plus the next two characters. "#00" ends the renumbering, so the later "#12"
    // stays and the counter is 2. "##### #00" splits into "###", "## " and "#00".
    const Case cases[] = {
        {"#07 a\n#ab b\n#00 c\n#12 d", "#01 a\n#02 b\n#00 c\n#12 d", 2},
        {"kein Zeichen", "kein Zeichen", 0},
        // A "#" at the end of a line or the text is no mark: lines stay apart.
        {"#\n#5\n#xy", "#\n#5\n#01", 1},
        {"a#", "a#", 0},
        // Two characters, not two bytes.
        {"#\xC3\xA4\xC3\xB6!", "#01!", 1},
        {"##### #00", "#01#02#00", 2}, // "## " is a mark too
    };
    for (const Case& c : cases) {
        const Renumbered r = RenumberHeaderMarks(c.text);
        EXPECT_EQ(r.text, c.result) << c.text;
        EXPECT_EQ(r.counter, c.counter) << c.text;
    }
}

// Of 101 marks, only the first 99 are renumbered and the last two keep "#xx".
TEST(EditorText, RenumberHeaderMarksStopsAfter99) {
    std::string text;
    for (int i = 0; i < 101; ++i)
        text += "#xx\n";
    const Renumbered r = RenumberHeaderMarks(text);
    EXPECT_EQ(r.counter, 99);
    EXPECT_NE(r.text.find("#99\n#xx\n#xx\n"), std::string::npos);
    // Each two-character mark becomes two digits, so the length does not change.
    EXPECT_EQ(r.text.size(), text.size());
}

TEST(EditorText, RemoveTabsCountsThem) {
    // Each tab becomes one blank, giving a count of 4.
    const Replaced r = RemoveTabs("a\tb\t\tc\n\t");
    EXPECT_EQ(r.text, "a b  c\n ");
    EXPECT_EQ(r.count, 4);
}

TEST(EditorText, ShiftLeftMargin) {
    struct Case {
        std::string text;
        int n;
        std::string result;
        int count;
    };
    // Only lines after a newline shift, so a single line is left alone. A negative n removes
    // blanks only from lines that have at least |n| of them, so " d" stays and the count is 2.
    const Case cases[] = {
        {"a\nb", 3, "a\n   b", 1},
        {"a\n\n\nb", 2, "a\n   \n   \n  b", 3}, // every empty line gets its blank
        {"a\n   b\n  c\n d", -2, "a\n b\nc\n d", 2},
        {"a\nb", 0, "a\nb", 0},
        {"eine Zeile", 5, "eine Zeile", 0},
    };
    for (const Case& c : cases) {
        const Replaced r = ShiftLeftMargin(c.text, c.n);
        EXPECT_EQ(r.text, c.result) << c.text << " " << c.n;
        EXPECT_EQ(r.count, c.count) << c.text << " " << c.n;
    }
}
