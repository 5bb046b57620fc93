/*
 * Calls single statement handlers of the script runner directly and checks how each parses its
 * argument, what it asks the fake host and what it stores. The helper marks the interpreter as
 * running a script before building the ScriptRun. Covered are the select, invar, input and intex
 * prompts and the text-variable statements setfun, stofun, getfun, fun1 and zufun.
 */
#include "TestSupport.h"
#include "script/ScriptRun.h"

#include <gtest/gtest.h>

using namespace quandril;
using quandril::test::Session;
using Lines = std::vector<std::string>;

namespace {

// Runs one statement as the runner does inside a script.
void statement(Session& s, StatementHandler handler, const std::string& arg, int variant = 0) {
    // variant carries the statement's number: 1 or 2 for funtex1 or funtex2, 3 for listText3, and
    // 2 or 3 for plane or space points.
    s.in.scriptRunning = true;
    ScriptRun run(s.in);
    handler(run, arg, variant);
}

} // namespace

TEST(SelectStatement, ReadsPromptVariableAndCount) {
    struct SelectCase {
        std::string arg, answer;
        int count;    // buttons shown; 0: no selection box but an error
        double value; // of s afterwards
        bool cleared; // picture cleared
    };
    // The argument is prompt, colon, variable, comma, count. Only the first letter of "sum"
    // counts, "03" is 3, and "12" shows a single button. Answer 0 clears the picture with three
    // buttons but not with one. Without a colon, a variable or a non-negative number count, no box
    // appears, s keeps 7 and the error flag is set.
    const SelectCase cases[] = {
        {"Wahl: s,3", "2", 3, 2, false},    {"(1) Ja (0) Nein: s,1", "1", 1, 1, false},
        {"Wahl: s,12", "1", 1, 1, false},   {"Wahl: s,03", "3", 3, 3, false},
        {"Wahl: s,3", "0", 3, 0, true},     {"Wahl: s,1", "0", 1, 0, false},
        {"Wahl:sum , 2", "2", 2, 2, false}, {"ohne Doppelpunkt", "", 0, 7, false},
        {"Wahl: s", "", 0, 7, false},       {"Wahl: ,3", "", 0, 7, false},
        {"Wahl: s,x", "", 0, 7, false},     {"Wahl: s,-3", "", 0, 7, false},
    };
    for (const auto& c : cases) {
        Session s;
        s.in.variables.of('s') = 7;
        s.host.answers = {c.answer};
        statement(s, statementSelect, c.arg);
        EXPECT_EQ(s.in.variables.of('s'), c.value) << c.arg;
        EXPECT_EQ(s.host.selectCounts, c.count ? std::vector<int>{c.count} : std::vector<int>{})
            << c.arg;
        EXPECT_EQ(s.in.errorFlag, c.count == 0) << c.arg;
        EXPECT_EQ(!s.canvas.callsOf("rectangle").empty(), c.cleared) << c.arg;
        if (c.count) {
            EXPECT_EQ(s.host.questions[0], c.arg.substr(0, c.arg.find(':'))) << c.arg;
        }
    }
}

TEST(SelectStatement, EscAborts) {
    Session s;
    s.host.answers = {"<ESC>"};
    statement(s, statementSelect, "Wahl: s,2");
    EXPECT_TRUE(s.in.script.abortFlag);
}

TEST(InvarStatement, AsksUntilTheAnswerFits) {
    struct InvarCase {
        std::string arg;
        Lines answers;
        std::string prompt, initial;
        std::vector<double> values; // of a, b, ...
        int wrong;                  // "Falsche Eingabe" shown
    };
    // The prompt is the text before the colon, or the whole argument, with ": " added and a
    // leading quote dropped. Answers are evaluated, with pi in any case, and kept to four
    // decimals: pi/6 = 0.523598… becomes 0.5236. An empty answer keeps the shown values. Five
    // malformed answers each show Falsche Eingabe before 3,4 fits: blank, a lone comma, too few,
    // not a number, too many.
    const InvarCase cases[] = {
        {"Werte: a, b", {"1,2"}, "Werte: ", "1.50,0", {1, 2}, 0},
        {"Werte: a, b", {""}, "Werte: ", "1.50,0", {1.5, 0}, 0},
        {"a,b", {"pi/6,Pi/4"}, "a,b: ", "1.50,0", {0.5236, 0.7854}, 0},
        {"\"Winkel: a", {"2*PI"}, "Winkel: ", "1.50", {6.2832}, 0},
        {"Wert: a", {"pi/3"}, "Wert: ", "1.50", {1.0472}, 0},
        {"Werte: a, b",
         {" ", "", ",", "", "1", "", "1,x", "", "1,2,3", "", "3,4"},
         "Werte: ",
         "1.50,0",
         {3, 4},
         5},
    };
    for (const auto& c : cases) {
        Session s;
        s.in.variables.of('a') = 1.5;
        s.host.answers = {c.answers.begin(), c.answers.end()};
        statement(s, statementInvar, c.arg);
        ASSERT_FALSE(s.host.requests.empty()) << c.arg;
        EXPECT_EQ(s.host.requests[0].kind, 1);
        EXPECT_EQ(s.host.requests[0].prompt, c.prompt) << c.arg;
        EXPECT_EQ(s.host.requests[0].initialValues, c.initial) << c.arg;
        EXPECT_EQ(s.host.requests[0].cellCount, static_cast<int>(c.values.size())) << c.arg;
        EXPECT_FALSE(s.host.requests[0].calculatorAllowed);
        for (std::size_t i = 0; i < c.values.size(); ++i)
            EXPECT_DOUBLE_EQ(s.in.variables.of(static_cast<char>('a' + i)), c.values[i]) << c.arg;
        EXPECT_EQ(s.host.messages, Lines(static_cast<std::size_t>(c.wrong), "Falsche Eingabe"))
            << c.arg;
        EXPECT_FALSE(s.in.errorFlag);
    }
}

TEST(InvarStatement, ArgumentsThatCanNeverBeAnsweredAreErrors) {
    // An empty argument, no variable after the colon, an empty name and a digit as a name are all
    // errors before any question.
    for (const std::string arg : {"", "Werte:", "Werte: a,,b", "Werte: 1"}) {
        Session s;
        statement(s, statementInvar, arg);
        EXPECT_TRUE(s.in.errorFlag) << arg;
        EXPECT_TRUE(s.host.questions.empty()) << arg;
    }
}

TEST(InvarStatement, DefaultsAndCalculator) {
    Session s;
    // With no decimals, 2.7 is shown as 3; the leading ? allows the calculator.
    s.in.decimalPlaces = 0;
    s.in.variables.of('a') = 2.7;
    s.in.variables.of('b') = -4;
    statement(s, statementInvar, "?Werte: a,b");
    EXPECT_EQ(s.host.requests[0].initialValues, "3,-4");
    EXPECT_EQ(s.host.requests[0].names, "a,b");
    EXPECT_TRUE(s.host.requests[0].calculatorAllowed);
    EXPECT_EQ(s.in.variables.of('a'), 3) << "the shown value is taken back";
}

TEST(InputStatement, StoresPlaneAndSpacePoints) {
    Session s;
    s.host.visible = true;
    s.in.points.space('Q') = {0.5, 0, -1.25};
    s.host.answers = {"1,2", "", "1/2/3"};
    // The quote and spaces around q are dropped, and the point is Q. Variant 3 asks for three
    // cells, pre-filled with Q's coordinates. "1,2" is refused, then "1/2/3" with slashes is
    // taken, and 3D mode is switched on.
    statement(s, statementInput, " \"q ", 3);
    EXPECT_EQ(s.host.requests[0].prompt, "Koordinaten von Punkt (Vektor) Q");
    EXPECT_EQ(s.host.requests[0].initialValues, "0.5,0,-1.25");
    EXPECT_EQ(s.host.requests[0].kind, 3);
    EXPECT_EQ(s.host.requests[0].cellCount, 3);
    EXPECT_EQ(s.host.messages, Lines{"Falsche Eingabe"});
    EXPECT_EQ(s.in.points.space('Q').z, 3);
    EXPECT_TRUE(s.in.mode3D);

    s.host.answers = {"-1/2.5"};
    // The plane answer -1/2.5 stores (-1,2.5) and clears 3D mode; with the picture visible, the
    // point is labelled.
    statement(s, statementInput, "p", 2);
    EXPECT_EQ(s.host.requests.back().initialValues, "0,0");
    EXPECT_EQ(s.in.points.plane('P').x, -1);
    EXPECT_EQ(s.in.points.plane('P').y, 2.5);
    EXPECT_FALSE(s.in.mode3D);
    EXPECT_FALSE(s.canvas.callsOf("textOut").empty()) << "the point is marked";
}

TEST(InputStatement, ArgumentWithoutALetterIsAnError) {
    // None of these names a point by a letter, so each is an error before any question.
    for (const std::string arg : {"", "1", "\""}) {
        Session s;
        statement(s, statementInput, arg, 2);
        EXPECT_TRUE(s.in.errorFlag) << arg;
        EXPECT_TRUE(s.host.questions.empty()) << arg;
    }
}

TEST(IntexStatement, AnswersFillTheTextVariable) {
    Session s;
    s.in.script.funtex1 = "alt";
    s.host.answers = {"x^2"};
    // The argument is the question; an empty argument asks for Formel.
    statement(s, statementIntex, "Funktion f", 1);
    EXPECT_EQ(s.host.questions, Lines{"Funktion f"});
    EXPECT_EQ(s.in.script.funtex1, "x^2");
    EXPECT_FALSE(s.in.script.repeatFlag);

    s.host.answers = {"sin(x)"};
    statement(s, statementIntex, "", 1);
    EXPECT_EQ(s.host.questions.back(), "Formel");
    s.host.answers = {"w"};
    statement(s, statementIntex, "", 1);
    EXPECT_EQ(s.in.script.funtex1, "sin(x)") << "w brings the last answer back";
    EXPECT_TRUE(s.in.script.repeatFlag);

    s.host.answers = {""}; // Enter keeps the pre-filled text
    statement(s, statementIntex, "", 1);
    EXPECT_EQ(s.in.script.funtex1, "sin(x)");
    EXPECT_FALSE(s.in.script.emptyAnswerFlag);

    s.in.script.funtex2.clear();
    // An empty funtex2 with an empty answer sets emptyAnswerFlag.
    statement(s, statementIntex, "", 2);
    EXPECT_TRUE(s.in.script.emptyAnswerFlag);
}

TEST(TextVariables, SetfunStofunGetfun) {
    Session s;
    s.in.variables.of('a') = 3;
    // <a> is replaced by a's value, written as 3. A text variable's name is replaced by its text
    // in parentheses, so -funtex1 becomes -(3*x^2).
    statement(s, statementSetfun, "<a>*x^2", 1);
    EXPECT_EQ(s.in.script.funtex1, "3*x^2");
    statement(s, statementSetfun, "-funtex1", 2);
    EXPECT_EQ(s.in.script.funtex2, "-(3*x^2)");
    statement(s, statementSetfun, "FUNTEX2", 1);
    EXPECT_EQ(s.in.script.funtex1, "FUNTEX2") << "the names are case-sensitive";
    statement(s, statementSetfun, "funtex2", 1);
    EXPECT_EQ(s.in.script.funtex1, "-(3*x^2)");
    statement(s, statementSetfun, "<a>,[A]", 3);
    EXPECT_EQ(s.in.script.listText3, "<a>,[A]") << "list texts stay as written";

    statement(s, statementGetfun, "", 1);
    EXPECT_EQ(s.in.script.funtex1, "-(3*x^2)") << "nothing saved yet";
    // stofun keeps funtex1 so that getfun can bring it back over the later setfun x.
    statement(s, statementStofun, "", 1);
    statement(s, statementSetfun, "x", 1);
    statement(s, statementGetfun, "", 1);
    EXPECT_EQ(s.in.script.funtex1, "-(3*x^2)");
}

TEST(TextVariables, Fun1Forms) {
    // Each form puts funtex1 in parentheses where (f) stands. Only Fun1ArcY also uses funtex2, as
    // (g), and funtex2 itself stays unchanged.
    const std::pair<int, std::string> cases[] = {
        {Fun1Square, "(f)^2"},      {Fun1TimesX, "x*(f)"},         {Fun1TimesXSquare, "x*(f)^2"},
        {Fun1Arc, "sqrt(1+(f)^2)"}, {Fun1ArcX, "x*sqrt(1+(f)^2)"}, {Fun1ArcY, "(g)*sqrt(1+(f)^2)"},
    };
    for (const auto& [form, expected] : cases) {
        Session s;
        s.in.script.funtex1 = "f";
        s.in.script.funtex2 = "g";
        statement(s, statementFun1, "", form);
        EXPECT_EQ(s.in.script.funtex1, expected);
        EXPECT_EQ(s.in.script.funtex2, "g");
    }
}

TEST(TextVariables, Zufun0StepsThroughListsOfTheSameLength) {
    Session s;
    s.in.script.listText4 = "d1,d2";
    s.in.script.listText5 = "e1,e2,e3";
    Lines taken;
    // The lists are refilled each round, so only listPosition moves: 1, 2, 3, then back to 1. The
    // spaces around f1,f2,f3 are trimmed. funtex2 and listText3 have three items like funtex1 and
    // follow it; listText4 has two.
    for (int round = 0; round < 4; ++round) {
        s.in.script.funtex1 = " f1,f2,f3 ";
        s.in.script.funtex2 = "g1,g2,g3";
        s.in.script.listText3 = "c1,c2,c3";
        statement(s, statementZufun, "", 0);
        taken.push_back(s.in.script.funtex1 + s.in.script.funtex2 + s.in.script.listText3 +
                        std::to_string(s.in.script.listPosition));
    }
    EXPECT_EQ(taken, (Lines{"f1g1c11", "f2g2c22", "f3g3c33", "f1g1c11"}));
    EXPECT_EQ(s.in.script.listText4, "d1,d2");
    EXPECT_EQ(s.in.script.listText5, "e1,e2,e3") << "the walk stops at a list of another length";
}

TEST(TextVariables, Zufun1And2PickOneItem) {
    // Variant 2 picks one item at random, so 20 rounds try several positions. funtex2 with four
    // items still follows by position.
    for (int round = 0; round < 20; ++round) {
        Session s;
        s.in.script.funtex1 = "a,b,c";
        s.in.script.funtex2 = "x,y,z,w";
        statement(s, statementZufun, "", 2);
        const int p = s.in.script.listPosition;
        ASSERT_TRUE(p >= 1 && p <= 3);
        EXPECT_EQ(s.in.script.funtex1, std::string(1, static_cast<char>('a' + p - 1)));
        EXPECT_EQ(s.in.script.funtex2, Lines({"x", "y", "z"})[static_cast<std::size_t>(p - 1)]);

        s.in.script.funtex1 = "a,b,c";
        s.in.script.funtex2 = "x,y";
        statement(s, statementZufun, "", 2);
        EXPECT_EQ(s.in.script.funtex2, "x,y") << "too short to follow";
    }
}
