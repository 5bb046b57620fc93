/*
 * Checks the calculus, tangent and function commands by running them with F1 in a Session or
 * inside a script. Most cases go through expectCases, which compares the lines written below the
 * command, the messages shown and the error flag. Wrong argument counts or bounds give the
 * evaluation error message with the flag clear. Failing arithmetic also sets the flag. Searches
 * that stop without a result show the Aborted text.
 */
#include "CommandOutcome.h"

#include <gtest/gtest.h>

using namespace quandril;
using quandril::test::Error;
using quandril::test::executeInScript;
using quandril::test::expectCases;
using quandril::test::Session;
using Lines = std::vector<std::string>;

namespace {

const std::string Aborted = "Prozess abgebrochen !";

} // namespace

TEST(CalculusCommands, DerivativesAndIntegrals) {
    // DIF takes the function, the point and the order of the derivative: x^3 at 2 gives 12 for the
    // first and 6 for the second, and at 2 with order 0 it gives the value 8. GAU writes the
    // rounded value and then the density formula as a second line, and it gives the same value for
    // 1 and -1.
    expectCases({}, {
                        {"DIF(x^3,2,1)", {"    z = 6.00"}},
                        {"DIF(x^3,1,2)", {"    z = 12.00"}},
                        {"DIF(x^3,0,2)", {"    z = 8.00"}},
                        {"DIF(x^3,3,1)", {}, Error},
                        {"DIF(x^3,1)", {}, Error},
                        // The probe left of 0 fails.
                        {"DIF(sqrt(x),1,0)", {}, Error, true},
                        {"DIF(sqrt(x),0,-1)", {}, Error, true},
                        {"INT(x^2,0,3)", {"    z = 9.00"}},
                        {"INT(1/x,1,2)", {"    z = 0.69"}},
                        // Neighbouring node values of opposite sign.
                        {"INT(x,-1,2)", {}, Error, true},
                        {"INT(sqrt(x),-1,1)", {}, Error, true},
                        {"INT(x^2,3,0)", {}, Error},
                        {"GAU(1)", {"    f = 0.34", "    y = exp(-z*z/2)/sqrt(2*pi)"}},
                        {"GAU(-1)", {"    f = 0.34", "    y = exp(-z*z/2)/sqrt(2*pi)"}},
                        {"GAU(1,2)", {}, Error},
                    });
}

TEST(CalculusCommands, FailedValuesReachTheTextInAScript) {
    struct Case {
        const char* command;
        Lines below;
    };
    // In a script the failing commands still write a value line, 0.00 for INT and a huge value for
    // DIF, and they set the error flag without ending the script.
    const Case cases[] = {
        {"INT(x,-1,2)", {"    z = 0.00"}},
        {"DIF(sqrt(x),1,0)", {"    z = 1000000000000000000.00"}},
    };
    for (const Case& c : cases) {
        Session s({c.command});
        const Lines& text = executeInScript(s);
        // The slice skips the command line itself, which is the first line of the text.
        EXPECT_EQ(Lines(text.begin() + 1, text.end()), c.below) << c.command;
        EXPECT_TRUE(s.in.errorFlag) << c.command;
    }
}

TEST(CalculusCommands, ArcIntegralsOfFuntex1) {
    struct Case {
        const char* funtex1;
        const char* command;
        Lines below;
        std::string message;
    };
    // The commands integrate over funtex1: for f = x, IBO(0,1) gives sqrt(2) ≈ 1.41 and IBX(0,2)
    // gives 2*sqrt(2) ≈ 2.83. sqrt(x) at 0, an empty funtex1 and a missing bound each give the
    // evaluation error message. An empty message field means no message is expected.
    const Case cases[] = {
        {"x", "IBO(0,1)", {"    z = 1.41"}, ""},
        {"x", "IBX(0,2)", {"    z = 2.83"}, ""},
        {"x", "IBY(0,2)", {"    z = 2.83"}, ""},
        {"3", "IBO(-1,1)", {"    z = 2.00"}, ""},
        // x and f change sign inside the interval.
        {"x", "IBX(-1,2)", {}, Error},
        {"x", "IBY(-1,2)", {}, Error},
        {"sqrt(x)", "IBO(0,1)", {}, Error},
        {"", "IBO(0,1)", {}, Error},
        {"x", "IBO(0)", {}, Error},
    };
    for (const Case& c : cases) {
        Session s({c.command});
        s.in.script.funtex1 = c.funtex1;
        s.f1(0);
        const Lines& text = s.text.lines();
        EXPECT_EQ(Lines(text.begin() + 1, text.end()), c.below) << c.funtex1 << " " << c.command;
        EXPECT_EQ(s.host.messages, c.message.empty() ? Lines{} : Lines{c.message})
            << c.funtex1 << " " << c.command;
    }
}

TEST(CalculusCommands, RootsExtremaAndInflectionPoints) {
    // The second argument chooses what is searched for, as the results show: 0 gives a root N, 1
    // an extremum E and 2 an inflection point W. The last two arguments are the search interval,
    // which must ascend, and any other kind number is an error.
    expectCases({}, {
                        {"NUL(x^2-4,0,0,5)", {"    = N(2.00,0.00)"}},
                        {"NUL(x^3-3*x,1,0,5)", {"    = E(1.00,-2.00)"}},
                        {"NUL(x^3,2,-1,2)", {"    = W(0.00,0.00)"}},
                        // A root at the lower end is found at once.
                        {"NUL(x-1,0,1,3)", {"    = N(1.00,0.00)"}},
                        // No sign change: the bracket shrinks to nothing.
                        {"NUL(x^2+1,0,-1,1)", {}, Aborted, true},
                        {"NUL(x^2-4,0,5,0)", {}, Error},
                        {"NUL(x^2-4,3,0,5)", {}, Error},
                        {"NUL(x^2-4,0,0)", {}, Error},
                    });
}

TEST(CalculusCommands, EscEndsASearch) {
    // With Esc held, each search ends at once. It writes nothing below the command, shows Aborted
    // once and sets the flag.
    for (const char* command : {"NUL(x^2-4,0,0,5)", "SFF(x^2,x+2,0,5)", "TNG(x^2,0,-1,0,5)"}) {
        Session s({command});
        s.host.held.insert(HeldKey::Esc);
        s.f1(0);
        EXPECT_EQ(s.text.lines(), Lines{command}) << command;
        EXPECT_EQ(s.host.messages, Lines{Aborted}) << command;
        EXPECT_TRUE(s.in.errorFlag) << command;
    }
}

TEST(TangentCommands, TangentAtAPointAndFromOutside) {
    // The tangent of x^2 at x = 1 has slope 2 and meets the y axis at -1. TNG from P(0,-1) finds
    // the same point in [0,5] and its mirror T(-1,1) in [-5,0]. A descending interval is rejected.
    const Lines tangent = {"    y = 2.00 * x + -1.00", "    = T(1.00,1.00)", "    k = 2.00",
                           "    d = -1.00"};
    expectCases({}, {
                        {"TKP(x^2,1)", tangent},
                        {"TKP(x^2,1,2)", {}, Error},
                        {"TKP(sqrt(x),0)", {}, Error, true},
                        {"TNG(x^2,0,-1,0,5)", tangent},
                        {"TNG(x^2,0,-1,-5,0)",
                         {"    y = -2.00 * x + -1.00", "    = T(-1.00,1.00)", "    k = -2.00",
                          "    d = -1.00"}},
                        {"TNG(x^2,0,-1,5,0)", {}, Error},
                        // P above the parabola: no tangent, the search cannot converge.
                        {"TNG(x^2,0,1,0,5)", {}, Aborted, true},
                        {"SFF(x^2,x+2,0,5)", {"    = S(2.00,4.00)"}},
                        {"SFF(x^2,x+2,5,0)", {}, Error},
                    });
}

// TNG stores P and T and labels both on the canvas. SFF stores the intersection S and writes one
// label, at pixel (360,180).
TEST(TangentCommands, StoreAndMarkTheirPoints) {
    Session s({"TNG(x^2,0,-1,0,5)"});
    s.f1(0);
    EXPECT_DOUBLE_EQ(s.in.points.plane('P').y, -1);
    EXPECT_NEAR(s.in.points.plane('T').x, 1, 1e-8);
    EXPECT_NEAR(s.in.points.plane('T').y, 1, 1e-8);
    EXPECT_EQ(s.canvas.callsOf("textOut").size(), 2u);

    Session sff({"SFF(x^2,x+2,0,5)"});
    sff.f1(0);
    EXPECT_NEAR(sff.in.points.plane('S').x, 2, 1e-8);
    EXPECT_EQ(sff.canvas.callsOf("textOut"), Lines{"textOut 360 180 S"});
}

// At x = 0 the slope of sqrt(x) is unbounded. In a script the command still writes the line "x =
// 0.00", the large k and d shown, and a vertical line at pixel column 300.
TEST(TangentCommands, VerticalTangentInAScript) {
    Session s({"TKP(sqrt(x),0)"});
    const Lines& text = executeInScript(s);
    EXPECT_EQ(Lines(text.begin() + 1, text.end()),
              (Lines{"    x = 0.00", "    = T(0.00,0.00)", "    k = 10000000000",
                     "    d = 10000000000"}));
    // The line x = 0 from the bottom edge to the top edge.
    const auto lines = s.canvas.callsOf("lineTo");
    EXPECT_EQ(lines.back(), "lineTo 300 0");
}

TEST(FunctionCommands, FormulaFromTextVariables) {
    Session s({"INT(funtex1,0,3)", "SFF(FUNTEX1,funtex2,0,5)", "SFF(funtex2,funtex1,0,5)"});
    s.in.script.funtex1 = "x^2";
    s.in.script.funtex2 = "x+2";
    s.f1(0);
    EXPECT_EQ(s.text.line(1), "    z = 9.00");
    s.f1(2);
    EXPECT_EQ(s.text.line(3), "    = S(2.00,4.00)");
    // SFF takes funtex2 only as its second function.
    s.f1(4);
    EXPECT_EQ(s.host.messages, Lines{Aborted});
}
