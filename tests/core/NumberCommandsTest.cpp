/*
 * Runs the number commands through three helpers. expectCases checks one-shot results. Session
 * holds the text, the interpreter and the host, and its f1(i) runs line i and returns the text.
 * executeInScript runs a command on the script path, where funtex1 carries text in and out.
 * Results appear as a line "    z = ..." below the command. Error means the call is rejected, and
 * "" with true means the error flag is set.
 */
#include "CommandOutcome.h"

#include <gtest/gtest.h>

#include <set>

using namespace quandril;
using quandril::test::CommandCase;
using quandril::test::Error;
using quandril::test::executeInScript;
using quandril::test::expectCases;
using quandril::test::Session;
using Lines = std::vector<std::string>;

TEST(NumberCommands, RoundAndCutNumbers) {
    // The expected values put halves on the even digit: 2.5 → 2, 3.5 → 4, -1.25 → -1.2. CUT drops
    // digits toward zero, and a place count of -1 acts like 1. The place count 2.5 acts as 2, and
    // 9 is the largest one accepted.
    expectCases({}, {
                        {"ROU(2.5,0)", {"    z = 2.00"}},
                        {"ROU(3.5,0)", {"    z = 4.00"}},
                        {"ROU(-1.25,1)", {"    z = -1.20"}},
                        {"CUT(-2.79,1)", {"    z = -2.70"}},
                        {"CUT(2.79,-1)", {"    z = 2.70"}},
                        {"ROU(1.23456,2.5)", {"    z = 1.23"}},
                        {"ROU(1.5,9)", {"    z = 1.50"}},
                        {"ROU(1.5,10)", {}, Error},
                        {"ROU(1.5)", {}, Error},
                        {"CUT((1.5),1)", {}, Error},
                        {"ROU(1e300,2)", {}, "", true},
                    });
}

TEST(NumberCommands, RoundAndCutChangeAVariableInPlace) {
    Session s({"a = 3.14159", "b = -2.789", "ROU(a,2)", "CUT(B,1)"});
    // ROU and CUT on a variable store the result back into it, with B matching b, and write no
    // line, so the text stays as it was.
    for (int i = 0; i < 4; ++i)
        s.f1(i);
    EXPECT_EQ(s.text.lines(), (Lines{"a = 3.14159", "b = -2.789", "ROU(a,2)", "CUT(B,1)"}));
    EXPECT_DOUBLE_EQ(s.in.variables.of('a'), 3.14);
    EXPECT_DOUBLE_EQ(s.in.variables.of('b'), -2.7);
}

TEST(NumberCommands, PlaceDigitsAndHighestPlace) {
    // ZZF(x,k) gives the digit at place k of |x|: 0 is the units, 1 the tens, -1 the first
    // decimal. HZF gives the highest place, 3 for 1234 and 0 below one.
    expectCases({}, {
                        {"ZZF(1234.5,0)", {"    z = 4.00"}},
                        {"ZZF(1234.5,1)", {"    z = 3.00"}},
                        {"ZZF(1234.5,-1)", {"    z = 5.00"}},
                        {"ZZF(-1234.5,3)", {"    z = 1.00"}},
                        {"ZZF(0.99996,-1)", {"    z = 0.00"}},
                        {"ZZF(1234.5)", {}, Error},
                        {"HZF(1234)", {"    z = 3"}},
                        {"HZF(-99999)", {"    z = 4"}},
                        {"HZF(0.5)", {"    z = 0"}},
                        {"HZF(1,2)", {}, Error},
                    });
}

TEST(NumberCommands, RemaindersDivisorsAndCombinations) {
    // MOD keeps the dividend's sign: -7,3 gives -1 and 7,-3 gives 1. A zero on either side is
    // rejected. GGT takes the sign of its second argument and works past 32 bits. KOM(49,6) is
    // 49·48·47·46·45·44/720 = 13983816.
    expectCases({}, {
                        {"MOD(-7,3)", {"    z = -1"}},
                        {"MOD(7,-3)", {"    z = 1"}},
                        {"MOD(7.5,2)", {"    z = 0"}},
                        {"MOD(7,0)", {}, Error},
                        {"MOD(0,7)", {}, Error},
                        {"GGT(12,-18)", {"    z = -6"}},
                        {"GGT(-12,18)", {"    z = 6"}},
                        {"GGT(5,0)", {"    z = 5"}},
                        {"GGT(0,0)", {"    z = 0"}},
                        {"GGT(6000000000,9000000000)", {"    z = 3000000000"}},
                        {"KGV(4,6)", {"    z = 12"}},
                        {"KGV(-4,6)", {"    z = -12"}},
                        {"KGV(0,0)", {}, "", true},
                        {"KOM(5,2)", {"    z = 10"}},
                        {"KOM(49,6)", {"    z = 13983816"}},
                        {"KOM(5,0)", {}, Error},
                        {"KOM(2,5)", {}, Error},
                        {"KOM(200,3)", {}, "", true},
                    });
}

TEST(NumberCommands, PrimeTestAndFactors) {
    // PFT gives 1 for 1 and for primes. PFZ lists the factors in ascending order, ending in "* 1",
    // and exact up to 2^53−1.
    expectCases({}, {
                        {"PFT(1)", {"    z = 1"}},
                        {"PFT(2)", {"    z = 1"}},
                        {"PFT(3)", {"    z = 1"}},
                        {"PFT(0)", {"    z = 0"}},
                        {"PFT(4)", {"    z = 0"}},
                        {"PFT(9)", {"    z = 0"}},
                        {"PFT(25)", {"    z = 0"}},
                        {"PFT(2147483647)", {"    z = 1"}},
                        {"PFT(-7)", {}, "", true},
                        {"PFT(1,2)", {}, Error},
                        {"PFZ(20)", {"    z = 2 * 2 * 5 * 1"}},
                        {"PFZ(7)", {"    z = 7 * 1"}},
                        {"PFZ(-7)", {"    z = -7 * 1"}},
                        {"PFZ(-12)", {"    z = 2 * 2 * 3 * 1"}},
                        {"PFZ(-3)", {"    z = 3 * 1"}},
                        {"PFZ(-2)", {"    z = 2 * 1"}},
                        {"PFZ(49)", {"    z = 7 * 7 * 1"}},
                        {"PFZ(0)", {"    z = 0 * 1"}},
                        {"PFZ(1)", {"    z = 1 * 1"}},
                        {"PFZ(-1)", {"    z = -1 * 1"}},
                        {"PFZ(1234567890)", {"    z = 2 * 3 * 3 * 5 * 3607 * 3803 * 1"}},
                        {"PFZ(600851475143)", {"    z = 71 * 839 * 1471 * 6857 * 1"}},
                        {"PFZ(2147483647)", {"    z = 2147483647 * 1"}},
                        {"PFZ(999999999989)", {"    z = 999999999989 * 1"}},
                        {"PFZ(9007199254740991)", {"    z = 6361 * 69431 * 20394401 * 1"}},
                        {"PFZ(2*3)", {}, Error},
                    });
}

TEST(NumberCommands, EscEndsALongSearch) {
    // With Esc held, the search on a 12-digit prime stops and leaves the text unchanged, with the
    // message and the error flag.
    for (const std::string command : {"PFZ(999999999989)", "PFT(999999999989)"}) {
        Session s({command});
        s.host.held.insert(HeldKey::Esc);
        EXPECT_EQ(s.f1(0), Lines{command});
        EXPECT_EQ(s.host.messages, Lines{"Prozess abgebrochen !"}) << command;
        EXPECT_TRUE(s.in.errorFlag) << command;
    }
}

// In scripts, PFZ writes its factors as "2*2*5" and DZN writes its digits into funtex1. NZD with
// first argument 0 reads funtex1: "ff" in base 16 is 255.
TEST(NumberCommands, FactorsAndDigitsReachFuntex1InScripts) {
    Session s({"PFZ(20)"});
    executeInScript(s);
    EXPECT_EQ(s.in.script.funtex1, "2*2*5");
    Session d({"DZN(10,2)"});
    executeInScript(d);
    EXPECT_EQ(d.in.script.funtex1, "1010");
    Session n({"NZD(0,16)"});
    n.in.script.funtex1 = "ff";
    EXPECT_EQ(executeInScript(n), (Lines{"NZD(0,16)", "    z = 255"}));
}

TEST(NumberCommands, BaseConversion) {
    // DZN writes upper-case digits for bases 2 to 36. A digit not valid in the base, base 37, or a
    // value too long gives 0 with the flag.
    expectCases({}, {
                        {"DZN(10,2)", {"    = 1010"}},
                        {"DZN(255,16)", {"    = FF"}},
                        {"DZN(35,36)", {"    = Z"}},
                        {"DZN(0,2)", {"    = 0"}},
                        {"DZN(-5,2)", {"    = "}},
                        {"DZN(10,1)", {"    = 0"}, "", true},
                        {"DZN(10)", {}, Error},
                        {"NZD(ff,16)", {"    z = 255"}},
                        {"NZD(zz,36)", {"    z = 1295"}},
                        {"NZD(FFFFFFFF,16)", {"    z = 4294967295"}},
                        {"NZD(12,2)", {"    z = 0"}, "", true},
                        {"NZD(1,37)", {"    z = 0"}, "", true},
                        {"NZD(ZZZZZZZZZZZZZZ,36)", {"    z = 0"}, "", true},
                        {"NZD(ff)", {}, Error},
                        {"NZD(ff,1+1)", {}, Error},
                    });
}

TEST(NumberCommands, ListsTermsAndSettings) {
    // MIN and MAX take two or more numbers or variables but no expressions, while KAL takes a
    // whole term.
    expectCases({"a = 4"}, {
                               {"MIN(3,a,-2,7)", {"    z = -2.00"}},
                               {"MAX(3,a,-2,7)", {"    z = 7.00"}},
                               {"MIN(3)", {}, Error},
                               {"MAX(3,2*a)", {}, Error},
                               {"KAL(2*(3+a))", {"    z = 14.00"}},
                               {"KAL(1/0)", {"    z = 0.00"}, "", true},
                               {"IND(0)", {"    z = 0"}},
                               {"DEZ(15)", {}, Error},
                               {"DEZ(-1)", {}, Error},
                           });
}

TEST(NumberCommands, DecimalPlacesSetTheDecimalForm) {
    Session s({"DEZ(a)", "KAL(2/3)", "DEZ(0)", "KAL(2/3)"});
    s.in.variables.of('a') = 3;
    s.f1(0);
    s.f1(1);
    s.f1(3);
    s.f1(4);
    EXPECT_EQ(s.text.lines(),
              (Lines{"DEZ(a)", "KAL(2/3)", "    z = 0.667", "DEZ(0)", "KAL(2/3)", "    z = 1"}));
}

TEST(NumberCommands, KalEvaluatesFuntexUpperCased) {
    Session s({"KAL(funtex1)"});
    // The lower-case text in funtex1 is evaluated as a term: sqrt(16)+1 = 5.
    s.in.script.funtex1 = "sqrt(16)+1";
    EXPECT_EQ(s.f1(0), (Lines{"KAL(funtex1)", "    z = 5.00"}));
}

TEST(NumberCommands, ScriptsSkipTheMarkedChecks) {
    // In scripts, checks that reject these commands otherwise are skipped: a one-argument ROU
    // rounds to 0 places (2.567 → 3.00), and a one-argument ZZF writes nothing.
    const std::pair<std::string, Lines> cases[] = {
        {"MOD(0,5)", {"    z = 0"}},
        {"MIN(x+1,2)", {"    z = 0.00"}},
        {"ZZF(1)", {}},
        {"ROU(2.567)", {"    z = 3.00"}},
    };
    for (const auto& [command, below] : cases) {
        Session s({command});
        Lines expected{command};
        expected.insert(expected.end(), below.begin(), below.end());
        EXPECT_EQ(executeInScript(s), expected) << command;
    }
}

TEST(NumberCommands, RandomNumbersStayInTheirRange) {
    struct Range {
        std::string command;
        std::set<std::string> allowed;
    };
    const Range ranges[] = {
        {"ZUF(1,6)", {"1", "2", "3", "4", "5", "6"}},
        {"ZUF(-1,1)", {"-1", "1"}},
        {"ZUF(7,7)", {"7"}},
    };
    // Each command runs 200 times. The allowed set for ZUF(-1,1) leaves out 0.
    for (const auto& r : ranges) {
        Session s({r.command});
        for (int i = 0; i < 200; ++i) {
            const Lines& lines = s.f1(0);
            ASSERT_GE(lines.size(), 2u); // the old result stays as an empty line
            ASSERT_EQ(lines[1].substr(0, 8), "    z = ");
            EXPECT_TRUE(r.allowed.count(lines[1].substr(8))) << r.command << ": " << lines[1];
        }
    }
    Session real({"ZUF(0,1)"});
    for (int i = 0; i < 200; ++i) {
        const double r = std::stod(real.f1(0)[1].substr(8));
        EXPECT_TRUE(r >= 0 && r <= 1) << r; // 0.999... shows as 1.00
    }
    expectCases({}, {{"ZUF(6,1)", {}, Error}, {"ZUF(1)", {}, Error}});
}

TEST(NumberCommands, MldShowsTheFontHint) {
    Session s({"MLD(0)"});
    s.f1(0);
    EXPECT_EQ(s.host.messages, Lines{"Wenn keine Anzeige von Mathematiksymbolen,\r"
                                     "dann den Zeichensatz \"linedraw.ttf\" nach  \r"
                                     "C:\\WINDOWS\\FONT kopieren und installieren."});
}
