#include "script/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace quandril;

TEST(FormatNumber, RoundsHalfAwayFromZeroOnTheShortestText) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {{5, 2, "5.00"},
                          {0.125, 2, "0.13"},
                          {2.675, 2, "2.68"},
                          {-2.675, 2, "-2.68"},
                          {1.005, 2, "1.01"},
                          {14, 0, "14"},
                          {2.5, 0, "3"},
                          {-2.5, 0, "-3"},
                          {0.5, 0, "1"},
                          {0.4999, 0, "0"},
                          {-0.001, 2, "0.00"},
                          {-0.004999, 2, "0.00"},
                          {-0.005, 2, "-0.01"},
                          {9.995, 2, "10.00"},
                          {99.5, 0, "100"},
                          {1e-20, 14, "0.00000000000000"},
                          {123456789.123, 3, "123456789.123"},
                          {1e20, 2, "100000000000000000000.00"},
                          {0.1 + 0.2, 14, "0.30000000000000"},
                          {1.0 / 3.0, 5, "0.33333"},
                          {-0.0, 2, "0.00"},
                          {0.44, 2, "0.44"},
                          {3.14159265358979, 2, "3.14"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.decimals), c.text) << c.value << " / " << c.decimals;
}

TEST(FormatNumber, NonFiniteIsAFault) {
    EXPECT_THROW(FormatNumber(std::numeric_limits<double>::infinity(), 2), FloatingPointFault);
    EXPECT_THROW(FormatNumber(std::nan(""), 2), FloatingPointFault);
}

TEST(FormatNumber, TrimmedDropsTrailingZeros) {
    EXPECT_EQ(FormatNumberTrimmed(2.5, 2), "2.5");
    EXPECT_EQ(FormatNumberTrimmed(1, 2), "1");
    EXPECT_EQ(FormatNumberTrimmed(-0.001, 2), "0");
}

TEST(CompactNumber, WritesShortestUsefulText) {
    EXPECT_EQ(CompactNumber(2.5), "2.5");
    EXPECT_EQ(CompactNumber(3), "3");
    EXPECT_EQ(CompactNumber(-1.25), "-1.25");
    EXPECT_EQ(CompactNumber(0.1), "0.1");
    EXPECT_EQ(CompactNumber(1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(CompactNumber(1e-20), "0");
    EXPECT_EQ(CompactNumber(-1e-20), "0");
    EXPECT_EQ(CompactNumber(100), "100");
}
