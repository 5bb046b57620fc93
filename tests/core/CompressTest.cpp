/*
 * Checks Compress and the cleaning that F1 does below a command. Compress strips result text and
 * blank runs while keeping lines that start with a dot and the script lines. Cleaning blanks the
 * old results under a command up to the next command or protected line.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace quandril;
using quandril::test::Session;
using Lines = std::vector<std::string>;

TEST(Compress, StripsResultsKeepsProtectedLines) {
    Session s({"begin", "  .a = 3*4 = 12.00", "pause(a = <a>)", "GER(A,B)", "    k = 0.44", "", "",
               "", ".note", "  KOR(10,1)  ", "end.", "x = 1"});
    s.in.Compress(0, true, false);
    EXPECT_EQ(s.text.lines(), (Lines{"begin", ".a = 3*4 ", "pause(a = <a>)", "GER(A,B)", "",
                                     ".note", "KOR(10,1)", "end.", "x = 1"}));
    EXPECT_EQ(s.text.caretLine(), 0);
}

TEST(Compress, F1OnCompressStartsAtTheSecondLine) {
    Session s({"a = 1 = 1.00", "b = 2 = 2.00", "compress"});
    s.f1(2);
    EXPECT_EQ(s.text.lines(), (Lines{"a = 1 = 1.00", "", "compress"}));
}

TEST(Compress, SqueezeReducesBlankRuns) {
    Session s({"KOR(10,   1)   //  x"});
    s.in.Compress(0, false, true);
    EXPECT_EQ(s.text.line(0), "KOR(10, 1) // x");
}

// The old result and the blank lines after it become a single empty line. The next text line loses
// its blanks, and cleaning stops at the next command.
TEST(CleanBelow, BlanksOldResultsUpToTheNextCommand) {
    Session s({"DEZ(2)", "    z = 4.00", "", "", "  text  here", "KOR(10,1)", "    z = 9"});
    s.f1(0);
    EXPECT_EQ(s.text.lines(), (Lines{"DEZ(2)", "", "texthere", "KOR(10,1)", "    z = 9"}));
}

TEST(CleanBelow, StopsAtAProtectedLine) {
    Session s({"DEZ(2)", "    z = 4.00", ".a = 3", "    k = 1"});
    s.f1(0);
    EXPECT_EQ(s.text.lines(), (Lines{"DEZ(2)", "", ".a = 3", "    k = 1"}));
}
