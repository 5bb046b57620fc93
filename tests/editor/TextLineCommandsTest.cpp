/*
 * Checks that ToTextLineCommands turns each line into a txz command numbered from 00, trimming
 * blanks and writing an empty line as one blank, and that FromTextLineCommands turns such commands
 * back into lines.
 */
#include "editor/TextLineCommands.h"

#include <gtest/gtest.h>

using namespace quandril::editor;

TEST(TextLineCommands, ThreeLinesGiveFourCommands) {
    EXPECT_EQ(ToTextLineCommands("Erste Zeile\n  zweite  \n\n"),
              "txz(00,Erste Zeile)\ntxz(01,zweite)\ntxz(02, )\ntxz(03, )\n");
    // Without a final line break the text after the selection stays where it was.
    EXPECT_EQ(ToTextLineCommands("a\nb\nc"), "txz(00,a)\ntxz(01,b)\ntxz(02,c)\ntxz(03, )");
}

TEST(TextLineCommands, NumbersGrowBeyondTwoDigits) {
    // 120 line breaks make 121 lines, so the numbers run from 00 to 120 and must grow past two
    // digits.
    const std::string lines(120, '\n');
    const std::string commands = ToTextLineCommands(lines);
    EXPECT_NE(commands.find("\ntxz(09, )\ntxz(10, )\n"), std::string::npos);
    EXPECT_NE(commands.find("\ntxz(120, )\n"), std::string::npos);
}

TEST(TextLineCommands, BackToPlainLines) {
    EXPECT_EQ(FromTextLineCommands("txz(00,Erste Zeile)\n  TXZ(01, x = 3, y )  \nKOR(10,1)\ntxz"),
              "Erste Zeile\nx = 3, y \n \ntxz\n ");
    EXPECT_EQ(FromTextLineCommands(ToTextLineCommands("a\nb\n")), "a\nb\n\n \n");
}
