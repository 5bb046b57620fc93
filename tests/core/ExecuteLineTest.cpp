/*
 * Tests how the interpreter executes a single text line through a Session: assignments, formulas
 * ending in "=", point definitions and commands. Each test checks the rewritten line, the messages
 * shown by the host, the error flag and the variable and point stores. Session::f1 executes one
 * line interactively. Direct calls to ExecuteLine, InsertResultLine, ReportError, ClearStores and
 * ShowCaretPosition test those members on their own.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace quandril;
using quandril::test::Session;

namespace {

struct LineCase {
    std::vector<std::string> before; // the text; line 0 is executed
    std::string after;               // line 0 afterwards
    std::string message;             // message shown, if any
};

} // namespace

// A formula result is appended as " = value" with two decimals and replaces an older result;
// blanks inside the formula are dropped, powers group from the right (2^3^2 = 2^9 = 512), and a
// trailing // comment is removed. Assignments, "formula =" lines and commands each have their own
// error message.
TEST(ExecuteLine, RewritesAssignmentsAndFormulas) {
    const LineCase cases[] = {
        {{"a = 5"}, "a = 5", ""},
        {{"a = 2+3"}, "a = 2+3 = 5.00", ""},
        {{"a = 2+3 = 7.00"}, "a = 2+3 = 5.00", ""},
        {{"a = pi"}, "a = pi = 3.14", ""},
        {{"A = -5"}, "A = -5", ""},
        {{"2*(3+4) ="}, "2*(3+4) = 14.00", ""},
        {{"3 * 4 ="}, "3*4 = 12.00", ""},
        {{"2^3^2 ="}, "2^3^2 = 512.00", ""},
        {{".a = 3*4"}, ".a = 3*4 = 12.00", ""},
        {{"a = 1/0"}, "a = 1/0", "Auswertungs-Fehler !"},
        {{"1/0 ="}, "1/0 =", " Auswertungs-Fehler "},
        {{"a = 10^400"}, "a = 10^400", "Auswertungs-Fehler !"},
        {{"hallo"}, "hallo", "Auswertungs-Fehler !"},
        {{"= 3"}, "= 3", "Auswertungs-Fehler !"},
        {{"// nur Kommentar"}, "// nur Kommentar", ""},
        {{"   "}, "   ", ""},
        {{"A(1)"}, "A(1)", " Auswertungsfehler ! "},
        {{"A(1,2"}, "A(1,2", " Auswertungsfehler ! "},
        {{"A(1,2,3,4)"}, "A(1,2,3,4)", " Auswertungsfehler ! "},
        {{"a = ((1+2)*3)"}, "a = ((1+2)*3) = 9.00", ""},
        {{"XYZ(1)"}, "XYZ(1)", " Auswertungsfehler ! "},
        {{"kor(10,1)   // Achsen"}, "kor(10,1)", ""},
        {{"ZUF(1,6)"}, "ZUF(1,6)", ""},
    };
    for (const auto& c : cases) {
        Session s(c.before);
        s.f1(0);
        EXPECT_EQ(s.text.line(0), c.after) << c.before[0];
        // gtest evaluates the streamed messages[0] only when the expectation fails, which means
        // the vector is non-empty at that point.
        if (c.message.empty())
            EXPECT_TRUE(s.host.messages.empty()) << c.before[0] << ": " << s.host.messages[0];
        else
            EXPECT_EQ(s.host.messages, std::vector<std::string>{c.message}) << c.before[0];
    }
}

// An overflow in a sum or product is a floating-point fault: the error flag
// goes on, nothing is written and nothing is shown, under F1 as in a script.
TEST(ExecuteLine, OverflowOnlySetsTheErrorFlag) {
    const std::vector<std::string> lines = {
        "a = 1e200*1e200",     "1e300*1e300 =",    "a = x*1e300+1.5e308",
        "a = (1e200*1e200)^0", "KAL(1e200*1e200)", "A(9^200*9^200,1)",
    };
    for (const std::string& line : lines) {
        for (bool script : {false, true}) {
            Session s({line});
            // With x = 2e8, x*1e300 is 2e308, which is above the largest double, so the sum
            // overflows before 1.5e308 is added.
            s.in.variables.of('x') = 2e8;
            if (script)
                executeInScript(s);
            else
                s.f1(0);
            EXPECT_TRUE(s.in.errorFlag) << line;
            EXPECT_TRUE(s.host.messages.empty()) << line << ": " << s.host.messages[0];
            // No result line is inserted.
            EXPECT_EQ(s.text.lines().size(), 1u) << line;
            EXPECT_EQ(s.in.variables.of('a'), 0) << line;
        }
    }
}

TEST(ExecuteLine, AssignmentsAndPointsReachTheStores) {
    Session s({"a = 7", "b = 1.5", "A(2*b,1)", "a*a =", "A(1,2,3)", "a(-2,3.5)", "=S(3.94,3.64)",
               ".=T(1,2)", "A(sqrt(4),1)"});
    for (int i = 0; i < 4; ++i)
        s.f1(i);
    EXPECT_EQ(s.text.line(3), "a*a = 49.00");
    EXPECT_DOUBLE_EQ(s.in.points.plane('A').x, 3);
    EXPECT_DOUBLE_EQ(s.in.points.plane('A').y, 1);
    EXPECT_FALSE(s.in.mode3D);
    s.f1(4);
    EXPECT_TRUE(s.in.mode3D);
    EXPECT_DOUBLE_EQ(s.in.points.space('A').z, 3);
    EXPECT_DOUBLE_EQ(s.in.points.plane('A').x, 3) << "plane and space points are independent";
    s.f1(5);
    EXPECT_FALSE(s.in.mode3D);
    EXPECT_DOUBLE_EQ(s.in.points.plane('A').x, -2);
    EXPECT_DOUBLE_EQ(s.in.points.plane('A').y, 3.5);
    s.f1(6);
    EXPECT_DOUBLE_EQ(s.in.points.plane('S').x, 3.94);
    s.f1(7);
    EXPECT_DOUBLE_EQ(s.in.points.plane('T').y, 2);
    // Letters of a function name are replaced by values, so this is no formula.
    s.in.variables.clear();
    s.f1(8);
    EXPECT_NE(s.in.points.plane('A').x, 2);
}

TEST(ExecuteLine, DecimalPlacesShapeTheRewrittenLine) {
    Session s({"2*(3+4) ="});
    s.in.decimalPlaces = 0;
    s.f1(0);
    EXPECT_EQ(s.text.line(0), "2*(3+4) = 14");
}

// ExecuteLine is called directly with scriptRunning set, so the session's own script helper is not
// involved.
TEST(ExecuteLine, ScriptRunHidesMessagesAndLeavesFailedAssignmentsAlone) {
    Session s({"a = 1/0", "XYZ(1)", "A(1)"});
    s.in.variables.of('a') = 4;
    s.in.scriptRunning = true;
    for (int i = 0; i < 3; ++i)
        s.in.ExecuteLine(i, s.text.line(i));
    EXPECT_TRUE(s.host.messages.empty());
    // The failed assignment a = 1/0 keeps the old value 4 rather than writing 0.
    EXPECT_DOUBLE_EQ(s.in.variables.of('a'), 4);
    EXPECT_FALSE(s.in.errorFlag) << "unknown commands are ignored in a script";
}

TEST(ExecuteLine, PointDefinitionMarksThePointWhenTheGraphicsShow) {
    Session s({"A(0,0)"});
    s.host.visible = true;
    s.f1(0);
    // For the point (0,0), the label "A" is drawn at canvas position 300, 300.
    EXPECT_EQ(s.canvas.callsOf("textOut"), std::vector<std::string>{"textOut 300 300 A"});
}

TEST(ResultLines, InsertBelowTheCommandWithTheIndent) {
    Session s({"GER(A,B)", "end."});
    s.in.InsertResultLine(0, 1, "k = 0.44");
    s.in.InsertResultLine(0, 2, "d = 1.89");
    EXPECT_EQ(s.text.lines(),
              (std::vector<std::string>{"GER(A,B)", "    k = 0.44", "    d = 1.89", "end."}));
}

TEST(ReportError, MessageOutsideAScriptFlagInside) {
    Session s;
    s.in.ReportError();
    EXPECT_EQ(s.host.messages, std::vector<std::string>{" Auswertungsfehler ! "});
    EXPECT_FALSE(s.in.errorFlag);
    s.in.scriptRunning = true;
    s.in.ReportError();
    EXPECT_TRUE(s.in.errorFlag);
    // Inside a script, ReportError shows no further message.
    EXPECT_EQ(s.host.messages.size(), 1u);
}

TEST(ClearStores, ZeroesVariablesAndPointsOnly) {
    Session s({"a = 3", "A(1,2)", "B(1,2,3)"});
    for (int i = 0; i < 3; ++i)
        s.f1(i);
    s.in.decimalPlaces = 4;
    s.in.script.funtex1 = "x^2";
    s.in.ClearStores();
    EXPECT_EQ(s.in.variables.of('a'), 0);
    EXPECT_EQ(s.in.points.plane('A').y, 0);
    EXPECT_EQ(s.in.points.space('B').z, 0);
    EXPECT_EQ(s.in.decimalPlaces, 4);
    // The 3D mode set by B(1,2,3) also survives ClearStores.
    EXPECT_TRUE(s.in.mode3D);
    EXPECT_EQ(s.in.script.funtex1, "x^2");
}

TEST(ShowCaretPosition, CountsFromOne) {
    Session s({"abc", "defg"});
    s.text.setCaret(1, 2);
    EXPECT_EQ(s.in.ShowCaretPosition(), "Spalte/Zeile: 3 / 2");
}

TEST(ExecuteLine, MalformedLinesGiveTheirMessageAndNeverCrash) {
    const std::string nested = std::string(200, '(') + "1" + std::string(200, ')');
    // The 10000-digit formula and the control bytes leave after and message empty, so for them the
    // test only checks that the call returns.
    const LineCase cases[] = {
        {{std::string(10000, '7') + " ="}, "", ""},
        {{"a = " + nested}, "a = " + nested, "Auswertungs-Fehler !"},
        {{nested + " ="}, nested + " =", " Auswertungs-Fehler "},
        {{"(1+2 ="}, "(1+2 =", " Auswertungs-Fehler "},
        {{"1+2)) ="}, "1+2)) =", " Auswertungs-Fehler "},
        {{"\xC3\xA4 = 3"}, "\xC3\xA4 = 3", " Auswertungs-Fehler "},
        {{"a = \xC3\xA4"}, "a = \xC3\xA4", "Auswertungs-Fehler !"},
        {{std::string("\x01\xFF\x80(\x7F,)=\xFE", 10)}, "", ""},
        {{"KOR(" + std::string(5000, ',') + ")"},
         "KOR(" + std::string(5000, ',') + ")",
         " Auswertungsfehler ! "},
    };
    for (const auto& c : cases) {
        Session s(c.before);
        s.f1(0);
        const std::string shown = c.before[0].substr(0, 20);
        // An empty after or message means that part is not checked.
        if (!c.after.empty()) {
            EXPECT_EQ(s.text.line(0), c.after) << shown;
        }
        if (!c.message.empty()) {
            EXPECT_EQ(s.host.messages, std::vector<std::string>{c.message}) << shown;
        }
    }
}
