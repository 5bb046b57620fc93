/*
 * Tests the vector commands by running setup lines and then the command with F1 through
 * test::executeWithF1. Each case compares the lines the command inserts below itself and any
 * messages shown. The last test checks ReduceToIntegers and EuclidGcd, which give the whole-number
 * forms seen in the equation results.
 */
#include "CommandOutcome.h"
#include "numerics/IntegerReduction.h"

#include <gtest/gtest.h>

#include <array>

using namespace quandril;
using quandril::test::Error;
using quandril::test::Session;
using Lines = std::vector<std::string>;

namespace {

struct CommandCase {
    Lines setup;         // lines executed by F1 first (points, variables)
    std::string command; // executed by F1 last
    Lines results;       // the lines below the command afterwards, without indent
    std::string message; // message shown, if any
};

// Checks each case in a fresh session; result lines are compared without their indent.
void expectCases(const std::vector<CommandCase>& cases) {
    for (const auto& c : cases) {
        const test::CommandOutcome out = test::executeWithF1(c.setup, c.command);
        Lines below;
        // A result line lacking the four-space indent gets a "!" prefix, so the mismatch is
        // visible in the failure output.
        for (const auto& line : out.below)
            below.push_back(line.starts_with("    ") ? line.substr(4) : "!" + line);
        EXPECT_EQ(below, c.results) << c.command;
        // An empty expected message means that no message at all may appear.
        const Lines messages = c.message.empty() ? Lines{} : Lines{c.message};
        EXPECT_EQ(out.messages, messages) << c.command;
    }
}

// Plane points A(3,4) and B(1,2), shared as setup by many cases.
const Lines Plane = {"A(3,4)", "B(1,2)"};

} // namespace

TEST(VectorCommands, PlaneOperations) {
    // Worked numbers: VSK gives 3*1 + 4*2 = 11, VLE(A) gives sqrt(9 + 16) = 5, and VEV divides by
    // that length to give (0.6, 0.8). In VFA(3,4,k*2+1) with k = 0.5, the factor is 2.
    // VFL(2,0,0,3) gives |2*3 - 0*0| = 6.
    expectCases({
        {Plane, "VSU(A,B)", {"= Z(4.00,6.00)"}, ""},
        {Plane, "VDI(A,B)", {"= Z(2.00,2.00)"}, ""},
        {Plane, "VSK(A,B)", {"z = 11.00"}, ""},
        {Plane, "VLE(A)", {"z = 5.00"}, ""},
        {Plane, "VEV(A)", {"= Z(0.60,0.80)"}, ""},
        {Plane, "VNV(A)", {"= Z(4.00,-3.00)"}, ""},
        {Plane, "VFA(A,2)", {"= Z(6.00,8.00)"}, ""},
        {{"k = 0.5"}, "VFA(3,4,k*2+1)", {"= Z(6.00,8.00)"}, ""},
        {{}, "VWI(1,0,0,1)", {"z = 90.00"}, ""},
        {{}, "VWI(1,0,-1,0)", {"z = 180.00"}, ""},
        {{}, "VFL(2,0,0,3)", {"z = 6.00"}, ""},
        {{}, "VSU(A,1,2)", {"= Z(1.00,2.00)"}, ""},
    });
}

TEST(VectorCommands, ZeroVectorsAndParallelVectors) {
    // Zero vectors yield zero results rather than errors, except for VNA with a zero last vector.
    expectCases({
        {{}, "VEV(0,0)", {"= Z(0.00,0.00)"}, ""},
        {{}, "VWI(0,0,1,1)", {"z = 0.00"}, ""},
        {{}, "VFL(1,1,0,0)", {"z = 0.00"}, ""},
        // Rounding carries the cosine of these parallel vectors past 1.
        {{}, "VWI(0.1,0.7,0.3,2.1)", {"z = 0.00"}, ""},
        {{}, "VFL(0.1,0.7,0.3,2.1)", {"z = 0.00"}, ""},
        {{}, "VNA(0,0,0,2,0,0)", {}, Error},
    });
}

TEST(VectorCommands, WrongCountsAreErrors) {
    // Each command rejects a wrong number of arguments. VFA also rejects a factor that fails to
    // evaluate, such as 1/0.
    expectCases({
        {Plane, "VSU(A)", {}, Error},
        {Plane, "VDI(A,B,1)", {}, Error},
        {Plane, "VSK(A,1)", {}, Error},
        {Plane, "VWI(1,2,3,4,5)", {}, Error},
        {Plane, "VLE(A,B)", {}, Error},
        {Plane, "VEV(A,1,2)", {}, Error},
        {Plane, "VFA(A)", {}, Error},
        {Plane, "VFA(A,B,2)", {}, Error},
        {Plane, "VFA(A,1/0)", {}, Error},
        {Plane, "VPR(A,B)", {}, Error},
        {Plane, "VNA(A,B,1,2,3)", {}, Error},
        {Plane, "VNG(A)", {}, Error},
        {Plane, "EET(1,2,3)", {}, Error},
        {Plane, "GET(1,2,3,4,5,6,7)", {}, Error},
    });
}

TEST(VectorCommands, LinesAndPlanes) {
    // In VNG, N(3,6) is reduced by 3 to (1,2), and the constant is 1*1 + 2*1 = 3. N(2,-4) is
    // reduced by 2 to (1,-2), giving 3 - 2 = 1. A constant that is not whole, such as 0.5, stays
    // as it is.
    expectCases({
        {{"A(1,1)", "N(3,6)"},
         "VNG(A,N)",
         {"1.00 * x + 2.00 * y  =  3.00", "= Z(1.00,2.00)", " z = 3.00"},
         ""},
        {{"A(3,1)", "N(2,-4)"},
         "VNG(A,N)",
         {"1.00 * x + -2.00 * y  =  1.00", "= Z(1.00,-2.00)", " z = 1.00"},
         ""},
        {{"A(0.5,0)", "N(1,1)"},
         "VNG(A,N)",
         {"1.00 * x + 1.00 * y  =  0.50", "= Z(1.00,1.00)", " z = 0.50"},
         ""},
        {{"A(1,1,1)", "N(2,4,6)"},
         "VNG(A,N)",
         {"1.00 * x + 2.00 * y + 3.00 * z  =  6.00", "= Z(1.00,2.00,3.00)", " z = 6.00"},
         ""},
        {{"P(0,0)", "A(0,2)", "N(0,1)"}, "VNA(P,A,N)", {"= Z(0.00,2.00)", "z = 2.00"}, ""},
        {{"P(1,1,5)", "A(0,0,2)", "N(0,0,3)"},
         "VNA(P,A,N)",
         {"= Z(1.00,1.00,2.00)", "z = 3.00"},
         ""},
        {{"A(0,0,0)", "B(1,0,0)", "C(0,1,0)"},
         "VEG(A,B,C)",
         {" 0.00 * x + 0.00 * y + 1.00 * z  =  0.00", "= Z(0.00,0.00,1.00)", " z = 0.00"},
         ""},
        {{"A(0,0,0)", "B(1,1,0)"},
         "VGG(A,B)",
         {" -1.00 * x + 1.00 * y + 0.00 * z  =  0.00", "= P(-1.00,1.00,0.00)", " p = 0.00",
          " 0.00 * x + 0.00 * y + 1.00 * z  =  0.00", "= Q(0.00,0.00,1.00)", " q = 0.00"},
         ""},
        // Only the space table counts: in plane mode these do nothing at all.
        {{"A(0,0)", "B(1,1)"}, "VGG(A,B)", {}, ""},
        {{"A(0,0)", "B(1,1)", "C(0,1)"}, "VEG(A,B,C)", {}, ""},
        {{"A(1,0)"}, "VOL(A,A,A)", {}, ""},
    });
}

TEST(VectorCommands, SpaceOperations) {
    // Cross products: (2,0,0)#(0,4,0) = (0,0,8). P divides that by the signed divisor to give
    // (0,0,1), and likewise (0,0,-4) gives (0,0,1). P keeps (0,0,1.5) because it is not whole. For
    // VNV(1,2,3), P = (2,-1,0) is perpendicular to A, and Q = A#P = (3,6,-5).
    const Lines axes = {"A(1,0,0)", "B(0,1,0)", "C(0,0,1)"};
    expectCases({
        {{"A(2,0,0)", "B(0,4,0)"}, "VPR(A,B)", {"= Z(0.00,0.00,8.00)", "= P(0.00,0.00,1.00)"}, ""},
        {{"A(0,2,0)", "B(2,0,0)"}, "VPR(A,B)", {"= Z(0.00,0.00,-4.00)", "= P(0.00,0.00,1.00)"}, ""},
        {{"A(0.5,0,0)", "B(0,3,0)"},
         "VPR(A,B)",
         {"= Z(0.00,0.00,1.50)", "= P(0.00,0.00,1.50)"},
         ""},
        {{"A(1,0,0)", "B(2,0,0)"}, "VPR(A,B)", {"= Z(0.00,0.00,0.00)", "= P(0.00,0.00,0.00)"}, ""},
        {axes, "VOL(A,B,C)", {"z = 1.00"}, ""},
        {axes, "VOL(B,A,C)", {"z = -1.00"}, ""},
        {{"A(1,2,3)"}, "VNV(A)", {"= P(2.00,-1.00,0.00)", "= Q(3.00,6.00,-5.00)"}, ""},
        {{"A(1,2,2)", "B(1,0,0)"}, "VSU(A,B)", {"= Z(2.00,2.00,2.00)"}, ""},
        {{"A(1,2,2)"}, "VLE(A)", {"z = 3.00"}, ""},
        {{"A(1,2,2)"}, "VFA(A,-1)", {"= Z(-1.00,-2.00,-2.00)"}, ""},
    });
}

TEST(VectorCommands, Classification) {
    // Classification codes print as whole numbers without decimals. EET(a-2,0,a,0) with a = 2
    // evaluates to the arguments 0,0,2,0.
    expectCases({
        {{}, "EET(0,0,5,1)", {"z = 4"}, ""},
        {{}, "EET(1,2,3,4)", {"z = 7"}, ""},
        {{"a = 2"}, "EET(a-2,0,a,0)", {"z = 4"}, ""},
        {{}, "GET(0,0,5,1,0,0,2,3)", {"z = 0"}, ""},
        {{}, "GET(1,0,0,1,0,1,0,1)", {"z = 7"}, ""},
        {{}, "GET(1,2,0,1,3,4,0,1)", {"z = 3"}, ""},
        {{}, "GET(0,0,0,1,0,0,0,2)", {"z = 0"}, ""},
        {{}, "GET(1,2,3,1,1,2,3,1)", {"z = 7"}, ""},
    });
}

TEST(VectorCommands, VectorTerms) {
    // VEK(A+B*(1/2)) gives (3,4) + (0.5,1) = (3.5,5). The last space cases show that # binds more
    // loosely than + and -: (A+B)#(A-B) = (2,4,0)#(2,-4,0) = (0,0,-16).
    expectCases({
        {Plane, "VEK(A+B*(1/2))", {"= Z(3.50,5.00)"}, ""},
        {Plane, "VEK(A-B-B)", {"= Z(1.00,0.00)"}, ""},
        {Plane, "VEK(A-B+A)", {"= Z(5.00,6.00)"}, ""},
        {Plane, "VEK(-A+B)", {"= Z(-2.00,-2.00)"}, ""},
        {Plane, "VEK(A+(-B))", {"= Z(2.00,2.00)"}, ""},
        {Plane, "VEK((A+B))", {"= Z(4.00,6.00)"}, ""},
        {Plane, "VEK(A*2)", {"= Z(6.00,8.00)"}, ""},
        {Plane, "VEK(2*A)", {"= Z(6.00,8.00)"}, ""},
        {Plane, "VEK(A-A)", {"= Z(0.00,0.00)"}, ""},
        // The number before "*" is taken only when the side after it is 0 as a formula.
        {{"A(3,4)", "a = 1"}, "VEK(2*A)", {}, Error},
        {Plane, "VEK(A*0)", {}, Error},
        {Plane, "VEK(A*(1/0))", {}, Error},
        {Plane, "VEK(A#B)", {}, Error},
        {Plane, "VEK(3)", {}, Error},
        {Plane, "VEK(A+)", {}, Error},
        {Plane, "VEK(()", {}, Error},
        {Plane, "VEK()", {}, Error},
        {Plane, "VEK(AB)", {}, Error},
        {{"A(2,0,0)", "B(0,4,0)"}, "VEK(A#B)", {"= Z(0.00,0.00,8.00)"}, ""},
        {{"A(2,0,0)", "B(0,4,0)"}, "VEK(A#B+A)", {"= Z(0.00,0.00,8.00)"}, ""},
        {{"A(2,0,0)", "B(0,4,0)"}, "VEK((A+B)#A-B)", {"= Z(0.00,0.00,-16.00)"}, ""},
    });
}

TEST(VectorCommands, DeepTermsEndWithoutCrash) {
    // Twenty thousand nested parentheses must end in the single error message.
    Session s({"A(1,2)", "VEK(" + std::string(20000, '(') + "A" + std::string(20000, ')') + ")"});
    s.f1(0);
    s.f1(1);
    EXPECT_EQ(s.host.messages, Lines{Error});
}

TEST(VectorCommands, TermFromTextVariable) {
    // The term "a-b" in funtex1 is read as points A and B, giving (3,4) - (1,2) = (2,2), and
    // funtex1 is left in upper case.
    Session s({"A(3,4)", "B(1,2)", "vek(funtex1)"});
    s.in.script.funtex1 = "a-b";
    s.f1(0);
    s.f1(1);
    s.f1(2);
    EXPECT_EQ(s.text.line(3), "    = Z(2.00,2.00)");
    EXPECT_EQ(s.in.script.funtex1, "A-B");
}

// In a script the equations also go to the text variables, and checks that
// hold only outside scripts let a command go on with what it read.
TEST(VectorCommands, InScripts) {
    Session s({"A(0,0,0)", "B(1,1,0)", "C(0,1,0)", "VGG(A,B)", "VEG(A,B,C)", "VLE(A,B)", "VSU(A)"});
    s.in.scriptRunning = true;
    for (int i = 0; i < 3; ++i)
        s.in.ExecuteLine(i, s.text.line(i));
    s.in.ExecuteLine(3, "VGG(A,B)");
    // In text variables the equations lack the leading blank they have in the inserted text lines.
    EXPECT_EQ(s.in.script.funtex1, "-1.00 * x + 1.00 * y + 0.00 * z  =  0.00");
    EXPECT_EQ(s.in.script.funtex2, "0.00 * x + 0.00 * y + 1.00 * z  =  0.00");
    s.in.ExecuteLine(10, "VEG(A,B,C)");
    EXPECT_EQ(s.in.script.funtex1, "0.00 * x + 0.00 * y + 1.00 * z  =  0.00");
    // In a script, VLE with two points still inserts a result without setting errorFlag.
    s.in.ExecuteLine(14, "VLE(A,B)");
    EXPECT_EQ(s.text.line(15), "    z = 0.00");
    EXPECT_FALSE(s.in.errorFlag);
    s.in.ExecuteLine(16, "VSU(A)");
    EXPECT_TRUE(s.in.errorFlag);
    EXPECT_EQ(s.text.lineCount(), 17);
    EXPECT_TRUE(s.host.messages.empty());
}

TEST(IntegerReduction, DividesByTheSignedCommonDivisor) {
    struct Case {
        std::array<double, 4> before, after;
    };
    const Case cases[] = {
        {{3, 6, 9, 0}, {1, 2, 3, 0}},
        {{1, -1, 0, 0}, {-1, 1, 0, 0}}, // Euclid's divisor of 1 and -1 is -1
        {{0, 0, -2, 0}, {0, 0, 1, 0}},
        {{0, 0, 0, 0}, {0, 0, 0, 0}},         // no division by zero
        {{2, 4, 6.5, 0}, {2, 4, 6.5, 0}},     // not all whole
        {{4, 6, 1e300, 0}, {4, 6, 1e300, 0}}, // too large to divide exactly
        {{-4, 6, 0, 8}, {-2, 3, 0, 4}},
    };
    for (const auto& c : cases) {
        auto numbers = c.before;
        ReduceToIntegers(numbers);
        EXPECT_EQ(numbers, c.after) << c.before[0] << "," << c.before[1] << "," << c.before[2];
    }
    // In these two cases the divisor's sign follows the second argument: 12 % -18 = 12, then -18 %
    // 12 = -6, then 12 % -6 = 0, which leaves -6.
    EXPECT_EQ(EuclidGcd(12, -18), -6);
    EXPECT_EQ(EuclidGcd(-12, 18), 6);
}
