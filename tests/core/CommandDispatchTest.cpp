/*
 * Checks the command table and the readers that split a command's argument text into items,
 * numbers and point coordinates. It also checks that a command with more items than the readers
 * keep is rejected with the evaluation error message.
 */
#include "TestSupport.h"
#include "script/ArgumentReaders.h"

#include <gtest/gtest.h>

#include <set>

using namespace quandril;
using quandril::test::Session;
using Items = std::vector<std::string>;

// The table holds 138 names, each exactly three characters long and none repeated.
TEST(CommandTable, HoldsEveryCommandOnce) {
    const auto& names = CommandTable::names();
    EXPECT_EQ(names.size(), 138u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    for (const auto& n : names)
        EXPECT_EQ(n.size(), 3u) << n;
}

// SplitItems trims blanks, drops one trailing empty item, ignores parentheses, and gives a single
// empty item for empty text. It keeps at most 100 items, while CountItems still counts all 150.
TEST(SplitItems, CutsAtEveryComma) {
    EXPECT_EQ(SplitItems("1,,2"), (Items{"1", "", "2"}));
    EXPECT_EQ(SplitItems("a,b,"), (Items{"a", "b"}));
    EXPECT_EQ(SplitItems(" a , b "), (Items{"a", "b"}));
    EXPECT_EQ(SplitItems("f(1,2)"), (Items{"f(1", "2)"}));
    EXPECT_EQ(SplitItems(""), (Items{""}));
    std::string many;
    for (int i = 0; i < 150; ++i)
        many += "1,";
    EXPECT_EQ(SplitItems(many).size(), 100u);
    EXPECT_EQ(CountItems(many), 150);
}

// An item is a plain number or a single variable letter in either case. A formula such as 2*G
// makes the whole read yield no values, and indexing past the values read gives 0.
TEST(ReadNumbers, NumbersOrSingleVariables) {
    VariableStore v;
    v.of('g') = 10;
    v.of('a') = -2.5;
    EXPECT_EQ(ReadNumbers("G,1", v).values(), (std::vector<double>{10, 1}));
    EXPECT_EQ(ReadNumbers("A,1E2", v).values(), (std::vector<double>{-2.5, 102}))
        << "E is a variable";
    EXPECT_EQ(ReadNumbers("a, 2.5 ,-3", v).values(), (std::vector<double>{-2.5, 2.5, -3}));
    EXPECT_EQ(ReadNumbers("2*G,1", v).count(), 0);
    EXPECT_EQ(ReadNumbers("", v).count(), 0);
    EXPECT_EQ(ReadNumbers("1,2", v)[5], 0.0) << "reading past the list gives 0";
}

// A point name gives its two plane coordinates, or three space coordinates when the flag is true.
// Only the first letter of "AB" is read, and an unset point gives zeros.
TEST(ReadPointValues, PointsGiveTheirCoordinates) {
    PointStore p;
    p.plane('A') = {1, 2};
    p.space('B') = {4, 5, 6};
    EXPECT_EQ(ReadPointValues({"A", "3"}, false, p).values(), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(ReadPointValues({"AB"}, false, p).values(), (std::vector<double>{1, 2}));
    EXPECT_EQ(ReadPointValues({"B"}, true, p).values(), (std::vector<double>{4, 5, 6}));
    EXPECT_EQ(ReadPointValues({"Q"}, false, p).values(), (std::vector<double>{0, 0}));
}

TEST(DispatchCommand, TooManyItemsIsAnError) {
    // 101 items exceed the 100 kept, so the command fails with the evaluation error message.
    std::string line = "MIN(";
    for (int i = 0; i < 101; ++i)
        line += "1,";
    line.back() = ')';
    Session s({line});
    s.f1(0);
    EXPECT_EQ(s.host.messages, std::vector<std::string>{" Auswertungsfehler ! "});
}
