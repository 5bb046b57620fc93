/*
 * Tests MarkedNumberStatistics, which reads a selected text and returns either nine report lines
 * framed by a rule of 60 dashes, or no lines and a message. The expected results show that each
 * line of the selection is split at commas and counts only when every field is a number. Blank
 * lines and lines with an empty or non-numeric field add nothing. Values are printed with two
 * decimals.
 */
#include "numerics/Statistics.h"

#include <gtest/gtest.h>

using namespace quandril;
using Lines = std::vector<std::string>;

namespace {
const std::string Rule(60, '-');
}

TEST(Statistics, NineLinesWithTwoDecimals) {
    // Worked numbers for 1, 2, 3, 4: Schwankung = 4 - 1 = 3, mean = 10 / 4 = 2.5, and Streuung =
    // sqrt(30/4 - 2.5^2) = sqrt(1.25), which is about 1.118 and prints as 1.12.
    const StatisticsReport r = MarkedNumberStatistics("1,2,3\r\n4");
    EXPECT_EQ(r.lines,
              (Lines{Rule, "Anzahl = 4", "Minimum = 1.00", "Maximum = 4.00", "Schwankung = 3.00",
                     "Summe = 10.00", "Mittelwert = 2.50", "Streuung = 1.12", Rule}));
    // A successful report comes with an empty message.
    EXPECT_EQ(r.message, "");
}

// Which numbers a selection contributes: "lines" are the Anzahl .. Summe values.
TEST(Statistics, OnlyLinesOfNumbersCount) {
    // Each case pairs a selection with the four report lines it should yield.
    struct Case {
        std::string selection;
        Lines values; // Anzahl, Minimum, Maximum, Summe
    };
    // "5,x,7" and "1,2," drop out as whole lines because one field is not a number, so 2 and 3, or
    // only 9, remain. Blanks around "7" are ignored, and "1e2" reads as 100.
    const Case cases[] = {
        {"5,x,7\r\n2\r\n3\r\n", {"Anzahl = 2", "Minimum = 2.00", "Maximum = 3.00", "Summe = 5.00"}},
        {"text\n-1.5 , 2.5\n", {"Anzahl = 2", "Minimum = -1.50", "Maximum = 2.50", "Summe = 1.00"}},
        {"1,2,\n9", {"Anzahl = 1", "Minimum = 9.00", "Maximum = 9.00", "Summe = 9.00"}},
        {"  7  \r\n\r\n1e2",
         {"Anzahl = 2", "Minimum = 7.00", "Maximum = 100.00", "Summe = 107.00"}},
    };
    for (const auto& c : cases) {
        const auto r = MarkedNumberStatistics(c.selection);
        ASSERT_EQ(r.lines.size(), 9u) << c.selection;
        // Indices 1, 2, 3 and 5 pick Anzahl, Minimum, Maximum and Summe, skipping Schwankung at 4.
        EXPECT_EQ((Lines{r.lines[1], r.lines[2], r.lines[3], r.lines[5]}), c.values) << c.selection;
    }
}

// Without a floor at zero, the square root of the slightly negative variance would not print as
// 0.00.
TEST(Statistics, EqualNumbersHaveNoSpread) {
    // sumsq/n - mean^2 comes out a hair below 0 here.
    EXPECT_EQ(MarkedNumberStatistics("0.1\n0.1\n0.1").lines[7], "Streuung = 0.00");
}

TEST(Statistics, NoNumbersOrOverflowGiveAMessage) {
    // An empty text, a word, a line with an empty field and a bare line break all yield no number
    // at all.
    for (const char* selection : {"", "abc", "1,,2\n", "\r\n"}) {
        const auto r = MarkedNumberStatistics(selection);
        EXPECT_TRUE(r.lines.empty()) << selection;
        EXPECT_EQ(r.message, "Kein Zahlenbereich markiert ! ") << selection;
    }
    // 1e308 + 1e308 exceeds the largest double, so the sum overflows and an evaluation message
    // replaces the report.
    const auto r = MarkedNumberStatistics("1e308\n1e308");
    EXPECT_TRUE(r.lines.empty());
    EXPECT_EQ(r.message, " Auswertungsfehler ! ");
}
