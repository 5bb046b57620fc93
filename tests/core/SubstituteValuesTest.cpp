/*
 * Tests SubstituteValues, which replaces <term> with its value, [P] with a plane point, {P} with a
 * space point and <funtexN> with a text variable. Each case runs in a fresh Session from
 * TestSupport with the same variables and points. Errors inside a script leave the text unchanged
 * and set errorFlag. Outside a script, an error shows the evaluation message instead.
 */
#include "script/SubstituteValues.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace quandril;
using quandril::test::Session;

namespace {

struct SubstituteCase {
    std::string text;
    std::string expected;
    // Whether errorFlag is expected to be set afterwards.
    bool error = false;
};

} // namespace

TEST(SubstituteValues, PutsValuesIntoTexts) {
    // The expected strings show that variables keep two decimals ("2.50"), while point coordinates
    // drop trailing zeros and round ({B} gives 0.125 as "0.13"). A space point asked for as [B]
    // has no plane entry and prints as B(0/0). An unknown text variable loses only its brackets.
    const SubstituteCase cases[] = {
        {"a = <a>&b = <b>", "a = 3&b = 2.50"},
        {"<a+1>|<-a>|<ab>|<7>", "|-3|32.50|7"},
        {"f(x) = <funtex1>, <FUNTEX2>, <f=funtex1>", "f(x) = x^2, sin(x), f=x^2"},
        {"<funtex3> bleibt", "funtex3 bleibt"},
        {"[A] [A\xC2\xB4] [a]", "A(1/2.5) a(1/2.5) a(1/2.5)"},
        {"{B}, [B]", "B(-1/0.13/4), B(0/0)"},
        {"[1] [A] {B}", "[1] [A] {B}", true},
        {"[] {B}", "[] {B}", true},
        // Brackets that do not pair leave the rest of the text as it is.
        {"a < b", "a < b"},
        {"<a", "<a"},
        {"a > 1 und <a>", "a > 1 und <a>"},
        {"<a> und b > 1", "3 und b > 1"},
        {"[A", "[A"},
        {"{B", "{B"},
    };
    for (const auto& c : cases) {
        Session s;
        // With scriptRunning set, a failed substitution sets errorFlag instead of showing a
        // message.
        s.in.scriptRunning = true;
        s.in.variables.of('a') = 3;
        s.in.variables.of('b') = 2.5;
        s.in.points.plane('A') = {1, 2.5};
        s.in.points.space('B') = {-1, 0.125, 4};
        s.in.script.funtex1 = "x^2";
        s.in.script.funtex2 = "sin(x)";
        EXPECT_EQ(SubstituteValues(s.in, c.text), c.expected) << c.text;
        EXPECT_EQ(s.in.errorFlag, c.error) << c.text;
    }
}

TEST(SubstituteValues, NoDecimalsRoundToWholeNumbers) {
    Session s;
    // With zero decimals, 2.7 becomes 3, 1.4 becomes 1 and -2.6 becomes -3.
    s.in.decimalPlaces = 0;
    s.in.variables.of('b') = 2.7;
    s.in.points.plane('A') = {1.4, -2.6};
    EXPECT_EQ(SubstituteValues(s.in, "<b> [A]"), "3 A(1/-3)");
}

TEST(SubstituteValues, InsertedTextIsNotExpandedAgain) {
    Session s;
    // A text variable holding its own tag shows that inserted text is never scanned again, so
    // substitution cannot recurse.
    s.in.script.funtex1 = "<funtex1>";
    EXPECT_EQ(SubstituteValues(s.in, "<funtex1>!"), "<funtex1>!");
}

TEST(SubstituteValues, PointOutsideAScriptShowsTheErrorMessage) {
    Session s;
    // Outside a script, a bad point name leaves the text as it is and shows exactly one message.
    EXPECT_EQ(SubstituteValues(s.in, "[+]"), "[+]");
    EXPECT_EQ(s.host.messages, std::vector<std::string>{" Auswertungsfehler ! "});
}
