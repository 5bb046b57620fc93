/*
 * Tests the fixed texts the editor inserts. The palette and the select fragment must match byte
 * for byte. The character table must be valid UTF-8 with one line per code from 1 to 255, each
 * holding the code, a tab and the character shown for it.
 */
#include "editor/InsertedTexts.h"
#include "script/Encoding.h"
#include "script/TextBuffer.h"

#include <gtest/gtest.h>

using namespace quandril;
using namespace quandril::editor;

TEST(InsertedTexts, PaletteAndFragment) {
    EXPECT_EQ(CharacterPalette(),
              " \xC2\xB4 ' \xE2\x80\x93 \xC2\xB1 \xE2\x80\xA2 \xC2\xB7 \xC3\x97 "
              "\xC2\xBC \xC2\xBD \xC2\xBE \xC2\xB6  ");
    EXPECT_EQ(SelectFragment(), "select((1) Wiederholen  (0) Zur\xC3\xBC"
                                "ck: s,1)\nifeq(s,1,start1)\nifeq(s,0,start0)\n \n");
}

TEST(InsertedTexts, CharacterTableHasOneSafeLinePerCode) {
    const std::string table = CharacterTable();
    ASSERT_TRUE(isValidUtf8(table));
    const auto lines = VectorTextBuffer::splitLines(table);
    // The table starts at code 1, so code n sits at index n - 1.
    ASSERT_EQ(lines.size(), 255u);
    // Tab, line feed, carriage return and codes 129 and 157 appear as a blank, so no table line is
    // broken or left with a control character.
    const std::pair<int, std::string> shown[] = {
        {9, " "},   {10, " "},  {13, " "},         {65, "A"},         {128, "\xE2\x82\xAC"},
        {129, " "}, {157, " "}, {182, "\xC2\xB6"}, {228, "\xC3\xA4"}, {255, "\xC3\xBF"},
    };
    for (const auto& [code, character] : shown)
        EXPECT_EQ(lines[code - 1], std::to_string(code) + "\t" + character) << code;
}
