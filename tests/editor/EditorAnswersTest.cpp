/*
 * Tests the parsers that turn dialog answers into values. LibraryScriptNumber reads the number of
 * a "#n:" heading. ParseDecimalPlaces, ParsePictureNumber and ParseMarginColumns fall back to a
 * fixed value on bad input. CompleteSaveName accepts only .txt or .rtf names, and RemoveDoubleDot
 * tidies a path.
 */
#include "editor/EditorAnswers.h"

#include <gtest/gtest.h>

using namespace quandril::editor;

TEST(EditorAnswers, LibraryScriptNumber) {
    // A number counts only directly after a leading "#", with leading blanks allowed, and only
    // when it ends at ":". Leading zeros are dropped.
    const std::pair<std::string, std::optional<int>> cases[] = {
        {"#7: Geraden", 7},
        {"  #123: Kreise", 123},
        {"#07:", 7},
        {"Geraden durch zwei Punkte", std::nullopt},
        {"#7 ohne Doppelpunkt", std::nullopt},
        {"Zeit 10:30", std::nullopt},
        {"#x: kein Skript", std::nullopt},
        {":#7", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [line, number] : cases)
        EXPECT_EQ(LibraryScriptNumber(line), number) << line;
}

TEST(EditorAnswers, NumbersFromInputBoxes) {
    // Answers 0 to 14 are accepted after trimming blanks. Anything else, including 15, a negative
    // number, a fraction or an empty answer, gives 2.
    const std::pair<std::string, int> decimals[] = {{"4", 4},  {" 0 ", 0},  {"14", 14}, {"15", 2},
                                                    {"-1", 2}, {"drei", 2}, {"3.5", 2}, {"", 2}};
    for (const auto& [answer, places] : decimals)
        EXPECT_EQ(ParseDecimalPlaces(answer), places) << answer;

    // Text, an empty answer and a number too large for int all give 0.
    const std::pair<std::string, int> pictures[] = {
        {"7", 7}, {" 12 ", 12}, {"Bild", 0}, {"", 0}, {"99999999999", 0}};
    for (const auto& [answer, number] : pictures)
        EXPECT_EQ(ParsePictureNumber(answer), number) << answer;

    // A sign is allowed, while 1001 and the smallest int are rejected as 0.
    const std::pair<std::string, int> margins[] = {{"3", 3}, {"-2", -2},  {"+4", 4},
                                                   {"x", 0}, {"1001", 0}, {"-2147483648", 0}};
    for (const auto& [answer, columns] : margins)
        EXPECT_EQ(ParseMarginColumns(answer), columns) << answer;
}

TEST(EditorAnswers, SaveNames) {
    // A bare name gets ".txt". .rtf and .TXT are kept, so the extension check ignores case. Only
    // the last extension counts, so "a.txt.doc" is refused.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"skript", "skript.txt"},    {" kreis.rtf ", "kreis.rtf"}, {"Alt.TXT", "Alt.TXT"},
        {"bild.jpg", std::nullopt},  {"", std::nullopt},           {"a.b.txt", "a.b.txt"},
        {"a.txt.doc", std::nullopt},
    };
    for (const auto& [answer, name] : cases)
        EXPECT_EQ(CompleteSaveName(answer), name) << answer;

    // Only one dot of a double dot is removed, so three dots become two.
    EXPECT_EQ(RemoveDoubleDot("/home/a/skript..txt"), "/home/a/skript.txt");
    EXPECT_EQ(RemoveDoubleDot("/a/x...txt"), "/a/x..txt");
    EXPECT_EQ(RemoveDoubleDot("/a/x.txt"), "/a/x.txt");
}
