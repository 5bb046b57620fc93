/*
 * Tests the calculator through a Pocket that ties a Calculator to a FakeHost, a VariableStore and
 * a decimal-places int. Each test types into the input line or sets it directly, presses
 * CalculatorKey values, and then checks the input text, selection and caret, the variables, and
 * the host's messages and questions. The calculator reads and changes the store and the int it was
 * built with. Between open() and close() it works on its own memory, and close() puts the
 * interpreter's values back.
 */
#include "calculator/core/Calculator.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace quandril {
namespace {

using test::FakeHost;

// A calculator opened over a fresh interpreter's variables.
struct Pocket {
    FakeHost host;
    VariableStore variables;
    int decimalPlaces = 2;
    // The members are built in declaration order, so host, variables and decimalPlaces already
    // exist when calc is built over them. Moving calc above them would build it over members that
    // are not yet constructed.
    Calculator calc{variables, decimalPlaces, host};

    // Every test starts with the calculator open. Tests that need the interpreter's own values
    // call close() first.
    Pocket() { calc.open(); }
    // Types a line into the input line and presses Enter.
    const std::string& enter(const std::string& line) {
        calc.type(line);
        calc.press(CalculatorKey::Evaluate);
        // The result is a reference into calc's input line, so it changes on the next key press.
        // Callers compare it at once.
        return calc.input().text;
    }
};

// One table row: the decimal places in force, the lines entered first in the same Pocket, the line
// under test, and the input text expected after Enter.
struct LineCase {
    int decimals;
    std::vector<std::string> before; // lines entered first
    std::string line;
    std::string shown;
};

TEST(Calculator, InputLineTable) {
    // The expected texts show that plain results drop trailing zeros (1/8 gives 0.13 at 2 places
    // and 0.125 at 4), while command results such as kom and int keep fixed places. A comma counts
    // as a decimal point. An assignment may stand on either side of "=" and ignores case. Errors
    // show " Fehler " with blanks on both sides, except the assignment errors, which lack the
    // trailing blank. pfz ends every factor list with "*1", keeps the sign of a negative prime,
    // and gives positive factors for -12.
    const std::vector<LineCase> cases = {
        {2, {}, "2*3^^2", "18"},
        {2, {}, "3,5*2", "7"},
        {2, {}, "1/8", "0.13"},
        {4, {}, "1/8", "0.125"},
        {2, {}, "1/0", " Fehler "},
        {2, {}, "2*(3", " Fehler "},
        {2, {}, "  A = 1/4 ", "0.25"},
        {2, {}, "1/4 = a", "0.25"},
        {2, {}, "ab = 3", " Fehler"},
        {2, {}, "a = b = 3", " Fehler"},
        {2, {}, "b =", "0"},
        {2, {"a = 2"}, "b = a*3", "6"},
        {2, {"a = 1/3"}, "a*3", "1"},
        {2, {}, "kom(5,2)", "z = 10.00"},
        {2, {}, "kom(5,0)", " Fehler "},
        {2, {}, "kom(2,5)", " Fehler "},
        {2, {"n = 6"}, "kom(n,3)", "z = 20.00"},
        {2, {}, "qua(1,-5,6)", " x = 3.00, y = 2.00"},
        {2, {}, "qua(1,2,5)", "z = -1.00 +/- i*2.00"},
        {2, {}, "qua(0,2,-4)", "x = 2.00, y = 2.00"},
        {2, {}, "qua(1,-4,4)", "x = 2.00, y = 2.00"},
        {2, {}, "qua(0,0,1)", " Fehler "},
        {2, {}, "qua(1,2)", " Fehler "},
        {2, {}, "pfz(12)", "z = 2*2*3*1"},
        {2, {}, "pfz(13)", "z = 13*1"},
        {2, {}, "pfz(-13)", "z = -13*1"},
        {2, {}, "pfz(-2)", "z = -2*1"},
        {2, {}, "pfz(-12)", "z = 2*2*3*1"},
        {2, {}, "pfz(101)", "z = 101*1"},
        {2, {}, "pfz(0)", " Fehler "},
        {2, {}, "pfz(2.5)", " Fehler "},
        {2, {}, "pfz(12", " Fehler "},
        {2, {"a = 45"}, "pfz(a)", "z = 3*3*5*1"},
        {2, {}, "pfz(999999999989)", "z = 999999999989*1"},
        {2, {}, "pfz(600851475143)", "z = 71*839*1471*6857*1"},
        {2, {}, "int(x^2,0,3)", "z = 9.00"},
        {2, {}, "int(x,-1,1)", " Fehler "},
        {2, {}, "int(x^2,3,0)", " Fehler "},
        {2, {}, "int(x^2,0,3", " Fehler "},
        {2, {}, "dif(x^3,2,1)", "z = 6.00"},
        {2, {}, "dif(x^3,1,2)", "z = 12.00"},
        {2, {}, "dif(x^3,0,2)", "z = 8.00"},
        {2, {}, "dif(x^3,3,1)", " Fehler "},
        {2, {}, "dif(sqrt(x),1,0)", " Fehler "},
        {2, {}, "gau(1)", "w = 0.34"},
        {2, {}, "gau(-1)", "w = 0.34"},
        {2, {}, "nul(x^2-2,0,0,2)", "z = 1.41"},
        {2, {}, "nul(x^3-3*x,1,0,3)", "z = 1.00"},
        {2, {}, "nul(x^2+1,0,-1,3)", " Fehler "},
        {2, {}, "nul(x^2-2,0,2)", " Fehler "},
    };
    for (const auto& c : cases) {
        Pocket p;
        // This works after construction because the calculator uses this int directly.
        // DecimalPlacesBox shows the same link in the other direction, with key presses changing
        // p.decimalPlaces.
        p.decimalPlaces = c.decimals;
        for (const auto& line : c.before)
            p.enter(line);
        EXPECT_EQ(p.enter(c.line), c.shown) << c.line;
        // Every evaluated line in the table, error or not, leaves the input text selected, so the
        // next typed character replaces it.
        EXPECT_TRUE(p.calc.input().selected) << c.line;
    }
}

// The store keeps the exact 1/3 while the list line shows it rounded to the decimal places. Index
// 2 is c in a 26-line list with one line per letter. Picking a line puts "c = " into the input
// with the caret after the blank.
TEST(Calculator, AssignmentStoresUnroundedAndMarksTheListLine) {
    Pocket p;
    p.enter("1/3 = c");
    EXPECT_DOUBLE_EQ(p.variables.of('c'), 1.0 / 3);
    EXPECT_EQ(p.calc.changedVariable(), 2);
    EXPECT_EQ(p.calc.variableList()[2], " c = 0.33");
    EXPECT_EQ(p.calc.variableList().size(), 26u);
    p.calc.pickVariableLine(2);
    EXPECT_EQ(p.calc.input().text, "c = ");
    EXPECT_EQ(p.calc.input().caret, 4u);
}

// Each expected message lists the bound items as values, then "..." and their count. In
// "int(x,1,b)" the unset b reads as 0, giving "1,0...2".
TEST(Calculator, IntegralBoundsAreReportedInAMessage) {
    Pocket p;
    p.enter("int(x^2,3,0)");
    p.enter("int(x,1,2,3)");
    p.enter("int(x,1,b)");
    EXPECT_EQ(p.host.messages, (std::vector<std::string>{"3,0...2", "1,2,3...3", "1,0...2"}));
}

// With Esc held from the start, both the root search and the factor search of a large number stop
// and show the error text instead of a result.
TEST(Calculator, EscEndsTheLongSearches) {
    Pocket p;
    p.host.held.insert(HeldKey::Esc);
    EXPECT_EQ(p.enter("nul(x^2+1,0,-1,3)"), " Fehler ");
    EXPECT_EQ(p.enter("pfz(9223372036854775)"), " Fehler ");
}

// Enter leaves "5" selected, so typing "7" replaces it, and InsertStoredText then appends the
// stored "5". InsertSqrt puts "sqrt()" at the caret and leaves the caret inside the parentheses (2
// + 5 = 7), so the typed "16" lands there and Enter gives 8. An empty line evaluates to itself and
// is not selected.
TEST(Calculator, KeysOfTheInputLine) {
    Pocket p;
    p.enter("2+3");
    p.calc.press(CalculatorKey::StoreText); // stores "5", the value shown
    p.calc.type("7");
    p.calc.press(CalculatorKey::InsertStoredText);
    EXPECT_EQ(p.calc.input().text, "75");
    p.calc.press(CalculatorKey::InsertSquare);
    EXPECT_EQ(p.calc.input().text, "75^2");

    p.calc.setInput("2*", 2);
    p.calc.press(CalculatorKey::InsertSqrt);
    EXPECT_EQ(p.calc.input().text, "2*sqrt()");
    EXPECT_EQ(p.calc.input().caret, 7u);
    p.calc.type("16");
    p.calc.press(CalculatorKey::Evaluate);
    EXPECT_EQ(p.calc.input().text, "8");

    p.calc.setInput("", 0);
    p.calc.press(CalculatorKey::Evaluate);
    EXPECT_EQ(p.calc.input().text, "");
    EXPECT_FALSE(p.calc.input().selected);
}

// AddToSum leaves a valid number in place. For "abc" it shows the error text and does not count
// it, so n stays 3. The sum is 1.5 + 2 - 0.5 = 3, and the square sum is 2.25 + 4 + 0.25 = 6.5.
// clearAll resets the input to "0", the variables to 0 and the count to 0.
TEST(Calculator, RunningSums) {
    Pocket p;
    for (const char* x : {"1.5", "2", "-0.5"}) {
        p.calc.setInput(x, 0);
        p.calc.press(CalculatorKey::AddToSum);
        EXPECT_EQ(p.calc.input().text, x);
    }
    p.calc.setInput("abc", 0);
    p.calc.press(CalculatorKey::AddToSum);
    EXPECT_EQ(p.calc.input().text, " Fehler ");
    p.calc.press(CalculatorKey::ShowCount);
    EXPECT_EQ(p.calc.input().text, "n = 3");
    p.calc.press(CalculatorKey::ShowSum);
    EXPECT_EQ(p.calc.input().text, "x = 3.00");
    p.calc.press(CalculatorKey::ShowSquareSum);
    EXPECT_EQ(p.calc.input().text, "y = 6.50");
    p.enter("a = 4");
    p.calc.clearAll();
    EXPECT_EQ(p.calc.input().text, "0");
    EXPECT_EQ(p.variables.of('a'), 0);
    p.calc.press(CalculatorKey::ShowCount);
    EXPECT_EQ(p.calc.input().text, "n = 0");
}

TEST(Calculator, DecimalPlacesBox) {
    Pocket p;
    struct Reply {
        std::string answer;
        int decimals;
        std::string shown;
    };
    // Only replies from 0 to 14 change the decimal places. "15" and "x" keep the previous 2, and a
    // leading blank is accepted. The number in the input is then shown again with exactly that
    // many places, so 0.25 becomes "0.2500" at 4 places.
    const std::vector<Reply> replies = {{"4", 4, "0.2500"},
                                        {"15", 2, "0.25"},
                                        {"x", 2, "0.25"},
                                        {"0", 0, "0"},
                                        {" 14", 14, "0.25000000000000"}};
    for (const auto& r : replies) {
        p.calc.setInput("0.25", 0);
        p.host.answers = {r.answer};
        p.calc.press(CalculatorKey::DecimalPlaces);
        EXPECT_EQ(p.decimalPlaces, r.decimals) << r.answer;
        EXPECT_EQ(p.calc.input().text, r.shown) << r.answer;
    }
    EXPECT_EQ(p.host.questions.back(), " Dezimalstellen (0...14) ");

    // Cancelled: the decimal places stay; Shift F6 also hides the command labels.
    p.host.answers = {"<ESC>"};
    p.calc.press(CalculatorKey::ToggleCommands);
    // 14 is the value left by the last reply in the loop.
    EXPECT_EQ(p.decimalPlaces, 14);
    EXPECT_FALSE(p.calc.commandLabelsVisible());
}

// With the default launcher the start fails and one message appears. A launcher that returns true
// adds no further message.
TEST(Calculator, DesktopCalculatorThatDoesNotStart) {
    Pocket p;
    p.calc.press(CalculatorKey::DesktopCalculator);
    EXPECT_EQ(p.host.messages, std::vector<std::string>{"Calculator nicht gefunden"});
    p.calc.startDesktopCalculator = [] { return true; };
    p.calc.press(CalculatorKey::DesktopCalculator);
    EXPECT_EQ(p.host.messages.size(), 1u);
}

// While the calculator is open, its variables start at 0 and its changes to a, x and the decimal
// places are undone by close(). close() also yields the trimmed input text as its result.
TEST(Calculator, ClosingRestoresTheInterpreterAndKeepsItsOwnMemory) {
    Pocket p;
    p.calc.close();
    p.variables.of('a') = 7;
    p.variables.of('x') = -1;
    p.decimalPlaces = 5;

    p.calc.open();
    EXPECT_EQ(p.variables.of('a'), 0);
    EXPECT_EQ(p.calc.input().text, "");
    p.enter("a = 3");
    p.enter("int(x^2,0,1)"); // moves the calculator's x
    p.calc.setInput("3", 1);
    p.calc.press(CalculatorKey::StoreText);
    p.calc.press(CalculatorKey::AddToSum);
    p.calc.toggleVariableList();
    p.host.answers = {"1"};
    p.calc.press(CalculatorKey::DecimalPlaces);
    p.calc.setInput("  12.5 ", 0);
    p.calc.close();

    EXPECT_EQ(p.calc.result(), "12.5");
    EXPECT_EQ(p.variables.of('a'), 7);
    EXPECT_EQ(p.variables.of('x'), -1);
    EXPECT_EQ(p.decimalPlaces, 5);

    // On reopening, the variable a is 0 again rather than 3. The stored text, the running count
    // and the visibility of the variable list are kept from the previous session.
    p.calc.open();
    EXPECT_EQ(p.variables.of('a'), 0);
    EXPECT_TRUE(p.calc.variableListVisible());
    p.calc.press(CalculatorKey::InsertStoredText);
    EXPECT_EQ(p.calc.input().text, "3");
    p.calc.press(CalculatorKey::ShowCount);
    EXPECT_EQ(p.calc.input().text, "n = 1");
}

} // namespace
} // namespace quandril
