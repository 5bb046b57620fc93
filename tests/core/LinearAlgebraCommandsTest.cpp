/*
 * Checks the DET, LGS, LG2 to LG4 and QUA commands through expectCases, which runs each command
 * after the given setup lines and compares the lines written below it and the error state. Points
 * or bare numbers are read as matrix rows. In LGS the last point is the right-hand side. LG2 to
 * LG4 read coefficients from the variables a onward, row by row, with each row ending in its
 * right-hand side. Cases marked Error reject the call, and cases ending in "" and true expect the
 * listed lines plus the error flag.
 */
#include "CommandOutcome.h"

#include <gtest/gtest.h>

using namespace quandril;
using quandril::test::Error;
using quandril::test::expectCases;

namespace {
// LGS and LG2 write this line, together with the error flag, when there is no unique solution: a
// repeated point in LGS(A,A,C), or the proportional rows 1,2|3 and 2,4|6 in LG2.
const std::string Singular = "    =  System nicht eindeutig lösbar !";
} // namespace

TEST(LinearAlgebraCommands, DeterminantsOfPlaneAndSpaceRows) {
    expectCases({"A(1,2)", "B(3,4)"}, {
                                          {"DET(A,B)", {"    z = -2.00"}},
                                          {"DET(4,3,2,1)", {"    z = -2.00"}},
                                          {"DET(A)", {}, Error},
                                      });
    // DET takes as many points as each has coordinates, so DET(A,B) fails here; rows 2,0,1 / 1,3,2
    // / 1,1,2 expand to 2·(6−2) − 0 + 1·(1−3) = 6.
    expectCases({"A(2,0,1)", "B(1,3,2)", "C(1,1,2)"}, {
                                                          {"DET(A,B,C)", {"    z = 6.00"}},
                                                          {"DET(A,B)", {}, Error},
                                                      });
    // A zero pivot column: the line with 0 and the error flag.
    expectCases({"A(0,1)", "B(0,2)"}, {{"DET(A,B)", {"    z = 0.00"}, "", true}});
}

TEST(LinearAlgebraCommands, SystemsFromPoints) {
    expectCases({"A(1,1)", "B(1,-1)", "C(4,2)"}, {
                                                     {"LGS(A,B,C)", {"    = Z(3.00,1.00)"}},
                                                     {"LGS(A,B)", {}, Error},
                                                     {"LGS(A,A,C)", {Singular}, "", true},
                                                 });
    // x + y + z = 6, x - y = -1, y + z = 5 gives (1, 2, 3).
    expectCases({"A(1,1,1)", "B(1,-1,0)", "C(0,1,1)", "D(6,-1,5)"},
                {{"LGS(A,B,C,D)", {"    = Z(1.00,2.00,3.00)"}}});
}

TEST(LinearAlgebraCommands, SystemsFromVariables) {
    // 0x + 1y = 2, 1x + 0y = 3 needs the row swap.
    expectCases({"a = 0", "b = 1", "c = 2", "d = 1", "e = 0", "f = 3"},
                {{"LG2(0)", {"    x = 3.00", "    y = 2.00"}}});
    expectCases({"a = 1", "b = 2", "c = 3", "d = 2", "e = 4", "f = 6"},
                {{"LG2(0)", {Singular}, "", true}});
    // x = 1, y = 2, z = 3 on the diagonal with a coupling in the last row.
    expectCases({"a = 1", "b = 0", "c = 0", "d = 1", "e = 0", "f = 1", "g = 0", "h = 2", "i = 1",
                 "j = 1", "k = 1", "l = 6"},
                {{"LG3(0)", {"    x = 1.00", "    y = 2.00", "    z = 3.00"}}});
    // w + x + y + z = 10, w - x = -1, y - z = -1, 2w + x = 4 gives (1, 2, 3, 4).
    expectCases({"a = 1",  "b = 1", "c = 1",  "d = 1", "e = 10", "f = 1", "g = -1",
                 "h = 0",  "i = 0", "j = -1", "k = 0", "l = 0",  "m = 1", "n = -1",
                 "o = -1", "p = 2", "q = 1",  "r = 0", "s = 0",  "t = 4"},
                {{"LG4(0)", {"    w = 1.00", "    x = 2.00", "    y = 3.00", "    z = 4.00"}}});
}

// QUA(a,b,c) writes the roots, their count as z, and x and y: the two real roots, or the real and
// imaginary part when complex. For 1,0,-4 the discriminant is 16, giving roots 2 and -2; for a = 0
// it solves bx + c = 0 and gives that root twice.
TEST(LinearAlgebraCommands, QuadraticEquations) {
    expectCases(
        {},
        {
            {"QUA(1,-2,1)",
             {"    =  Reelle Lösungen: 1.00 / 1.00", "    z = 1", "    x = 1.00", "    y = 1.00"}},
            {"QUA(1,0,-4)",
             {"    =  Reelle Lösungen: 2.00 / -2.00", "    z = 2", "    x = 2.00",
              "    y = -2.00"}},
            {"QUA(1,2,5)",
             {"    =  Komplexe Lösungen: -1.00 + i*2.00 / -1.00 - i*2.00", "    z = 0",
              "    x = -1.00", "    y = 2.00"}},
            {"QUA(-1,2,-5)",
             {"    =  Komplexe Lösungen: 1.00 + i*-2.00 / 1.00 - i*-2.00", "    z = 0",
              "    x = 1.00", "    y = -2.00"}},
            {"QUA(0,2,-4)",
             {"    =  Reelle Lösungen: 2.00 / 2.00", "    z = 1", "    x = 2.00", "    y = 2.00"}},
            // Division by zero: only the error flag, no message, no line.
            {"QUA(0,0,1)", {}, "", true},
            {"QUA(0,0,0)", {}, "", true},
            {"QUA(1,2)", {}, Error},
        });
}
