/*
 * Checks the complex-number commands, which read plane points as complex numbers x + iy and write
 * the result as the point Z. Each case runs in a fresh Session after the Points setup lines,
 * compared by expectCases.
 */
#include "CommandOutcome.h"

#include <gtest/gtest.h>

using namespace quandril;
using quandril::test::Error;
using quandril::test::expectCases;
using quandril::test::Session;
using Lines = std::vector<std::string>;

namespace {

const Lines Points = {"A(3,4)", "B(1,2)", "D(-4,0)", "O(0,0)", "n = 2"};

} // namespace

TEST(ComplexCommands, SingleOperations) {
    // The expectations follow complex arithmetic: (3+4i)(1+2i) = -5+10i, and (3+4i)/(1+2i) =
    // (11-2i)/5 = 2.2-0.4i. POL gives the modulus and an angle in degrees between 0 and 360, with
    // 180 for the origin. BIN reduces the angle, so -630 acts as 90. WUR with root index 0 sets
    // the flag without a message.
    expectCases(Points, {
                            {"ADD(A,B)", {"    = Z(4.00,6.00)"}},
                            {"SUB(A,B)", {"    = Z(2.00,2.00)"}},
                            {"MUL(A,B)", {"    = Z(-5.00,10.00)"}},
                            {"DIV(A,B)", {"    = Z(2.20,-0.40)"}},
                            {"ADD(A,1,1)", {"    = Z(4.00,5.00)"}},
                            {"DIV(A,O)", {}, Error},
                            {"ADD(A)", {}, Error},
                            {"POT(A,2)", {"    = Z(-7.00,24.00)"}},
                            {"POT(A,n)", {"    = Z(-7.00,24.00)"}},
                            {"POT(A,1/2)", {"    = Z(2.00,1.00)"}},
                            {"POT(O,0)", {"    = Z(1.00,0.00)"}},
                            {"POT(O,-1)", {}, Error},
                            {"POT(A)", {}, Error},
                            {"WUR(D,2)", {"    = Z(0.00,2.00)"}},
                            {"WUR(A,0)", {}, "", true},
                            {"POL(A)", {"    = Z(5.00,53.13)"}},
                            {"POL(D)", {"    = Z(4.00,180.00)"}},
                            {"POL(0,-1)", {"    = Z(1.00,270.00)"}},
                            {"POL(1,-1)", {"    = Z(1.41,315.00)"}},
                            {"POL(-1,-1)", {"    = Z(1.41,225.00)"}},
                            {"POL(O)", {"    = Z(0.00,180.00)"}},
                            {"BIN(2,90)", {"    = Z(0.00,2.00)"}},
                            {"BIN(2,-630)", {"    = Z(0.00,2.00)"}},
                            {"BIN(2)", {}, Error},
                        });
}

TEST(ComplexCommands, Terms) {
    // KPX evaluates chains from left to right: A-B-B = 1, A/B/B = 0.28-0.96i, and A^2^0.5 gives
    // back A. A minus sign straight after an operator, a zero divisor, an infinite exponent, a
    // two-letter name and unbalanced or empty parentheses are all errors that set the flag.
    expectCases(Points, {
                            {"KPX(A+B*(1/2))", {"    = Z(3.50,5.00)"}},
                            {"KPX(-A)", {"    = Z(-3.00,-4.00)"}},
                            {"KPX(+A)", {"    = Z(3.00,4.00)"}},
                            {"KPX(B*(-A))", {"    = Z(5.00,-10.00)"}},
                            {"KPX(A^2)", {"    = Z(-7.00,24.00)"}},
                            {"KPX(A-B-B)", {"    = Z(1.00,0.00)"}},
                            {"KPX(A/B/B)", {"    = Z(0.28,-0.96)"}},
                            {"KPX(A^2^0.5)", {"    = Z(3.00,4.00)"}},
                            {"KPX(A*B^(1/2))", {"    = Z(0.67,7.45)"}},
                            {"KPX(2.5)", {"    = Z(2.50,0.00)"}},
                            {"KPX(2*-A)", {}, Error, true},
                            {"KPX(A/(B-B))", {}, Error, true},
                            {"KPX(A^(1/0))", {}, Error, true},
                            {"KPX(AB)", {}, Error, true},
                            {"KPX((A+B)", {}, Error, true},
                            {"KPX(()", {}, Error, true},
                            {"KPX()", {}, Error, true},
                        });
}

TEST(ComplexCommands, TermFromFuntexIsUpperCasedAndKept) {
    // KPX upper-cases the term in funtex1 before reading the point names, and it leaves the
    // upper-cased text stored there.
    Session s({"A(3,4)", "B(1,2)", "KPX(funtex1)"});
    s.in.script.funtex1 = "a + b";
    for (int i = 0; i < 3; ++i)
        s.f1(i);
    EXPECT_EQ(s.text.line(3), "    = Z(4.00,6.00)");
    EXPECT_EQ(s.in.script.funtex1, "A + B");
}

TEST(ComplexCommands, DeepNestingIsAnErrorNotACrash) {
    // A term nested 5000 parentheses deep must end in an ordinary flagged evaluation error rather
    // than a crash.
    const std::string term = std::string(5000, '(') + "A" + std::string(5000, ')');
    expectCases(Points, {{"KPX(" + term + ")", {}, Error, true}});
}
