/*
 * Checks number-to-text formatting against tables and against printf. FormatNumber rounds half
 * away from zero on the shortest decimal text of the value, so 2.675 and 1.005 still round up even
 * though their binary values lie just below the half. A negative value that rounds to zero loses
 * its sign, and a non-finite value throws FloatingPointFault. CompactValue must equal the text
 * from CompactNumber read back as a number.
 */
#include "script/NumberFormat.h"
#include "script/TextUtil.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

using namespace quandril;

TEST(FormatNumber, RoundsHalfAwayFromZeroOnTheShortestText) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // The boundaries are -0.004999 → 0.00 against -0.005 → -0.01 and 9.995 carrying to 10.00.
    // Integers near 2^53 and 1e20 keep every digit without an exponent.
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
                          {3.14159265358979, 2, "3.14"},
                          {-100000, 2, "-100000.00"},
                          {9007199254740991, 1, "9007199254740991.0"},
                          {9007199254740992, 0, "9007199254740992"},
                          {-1e15, 14, "-1000000000000000.00000000000000"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.decimals), c.text) << c.value << " / " << c.decimals;
}

TEST(FormatNumber, NonFiniteIsAFault) {
    EXPECT_THROW(FormatNumber(std::numeric_limits<double>::infinity(), 2), FloatingPointFault);
    EXPECT_THROW(FormatNumber(std::nan(""), 2), FloatingPointFault);
}

TEST(FormatNumber, TrimmedDropsTrailingZeros) {
    // Trailing zeros and a bare point go, so 1 with two places becomes "1", and -0.001 loses its
    // sign as "0".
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
    // Anything below the sixteenth decimal becomes "0", without a sign.
    EXPECT_EQ(CompactNumber(1e-20), "0");
    EXPECT_EQ(CompactNumber(-1e-20), "0");
    EXPECT_EQ(CompactNumber(100), "100");
}

// CompactNumber keeps the digits of the 16-decimal text it always had, and
// CompactValue is what that text reads back as.
TEST(CompactNumber, KeepsTheDigitsOfSixteenDecimals) {
    std::vector<double> values = {0.0,     -0.0,    0.1 + 0.2, 1.0 / 3,           -2.5, 1e-17,
                                  -1e-17,  5e-17,   1e15,      1e16 + 1,          1e22, -1e300,
                                  1.5e308, 123.456, 0.0625,    9007199254740993.0};
    // Adds 81 values, from 1.2345678901234567e-40 up to e40, so that some carry more than 16
    // decimals and some are very large.
    for (int i = -40; i <= 40; ++i)
        values.push_back(std::pow(10.0, i) * 1.2345678901234567);
    for (double v : values) {
        char reference[400];
        // The reference is "%.16f" with trailing zeros and the point stripped. For example, 1e-17
        // prints as 0.0000000000000000, becomes "0", and -1e-17 turns from "-0" into "0".
        std::snprintf(reference, sizeof reference, "%.16f", v);
        std::string expected = reference;
        while (expected.back() == '0')
            expected.pop_back();
        if (expected.back() == '.') expected.pop_back();
        if (expected == "-0") expected = "0";
        EXPECT_EQ(CompactNumber(v), expected) << v;
        double read = 0;
        ASSERT_TRUE(text::readPlainNumber(expected, read)) << expected;
        // The comparison is bit for bit, so even the sign of zero must match what the text reads
        // back as.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(CompactValue(v)), std::bit_cast<std::uint64_t>(read))
            << v;
    }
    EXPECT_THROW(CompactValue(std::numeric_limits<double>::infinity()), FloatingPointFault);
}
