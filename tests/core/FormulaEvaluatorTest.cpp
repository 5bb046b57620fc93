/*
 * Checks the formula evaluator against a table of texts, each paired with its expected result code
 * and value, then checks the stack-overflow notice and that variable changes reach later calls.
 * The table test shares one VariableStore, holding x = 2 and a = -3, with a single evaluator and
 * runs every row through Evaluate in turn. In the table, code 0 marks a syntax error, 1 a value
 * without variables and 2 one that reads a variable. Codes 5 and 6 mark a failed evaluation
 * without and with variables, and every failing row expects the value 0.
 */
#include "formula/FormulaEvaluator.h"

#include <gtest/gtest.h>

#include <string>

namespace quandril {
namespace {

struct FormulaCase {
    std::string text;
    int code;
    double value;
    double tolerance = 0; // 0: the exact double
};

std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Puts depth opening parentheses before a 1 and as many closing ones after it, so Nested(2) is
// "((1))". The table accepts 27 levels and rejects 28.
std::string Nested(int depth) {
    return Repeat("(", depth) + "1" + Repeat(")", depth);
}

// The last rows pin the input limit. Repeat("1+", 80) + "1" is 161 characters, and the expected 80
// means only the first 159 count: 79 pairs plus a 1. With 75 pairs, pi is spelled out before the
// cut, leaving 150 + 9 characters that end in 3.1415926. The 200 leading blanks are dropped before
// counting. In the same way "2pi" becomes a 2 followed by the digits of pi, and "2 3" reads as 23.
const FormulaCase kCases[] = {
    // Precedence, associativity and signs.
    {"1+2*3", 1, 7},
    {"8/4/2", 1, 1},
    {"2-3-4", 1, -5},
    {"2^3^2", 1, 512},
    {"2^-1", 1, 0.5},
    {"-2^2", 1, -4},
    {"(-2^2)", 1, -4},
    {"(-2)^2", 1, 4},
    {"3*-2^2", 1, 12},
    {"-(-2)", 1, 2},
    {"+5", 1, 5},
    {"+-5", 1, -5},
    {"--2", 1, 2}, // the leading minus becomes (-1)*, leaving *-2
    {"2*--2", 0, 0},
    {"3*+2", 0, 0},
    // The power rule.
    {"(-8)^(1/3)", 5, 0},
    {"(-8)^3", 1, -512},
    {"(-2)^-2", 1, 0.25},
    {"0^0", 1, 1},
    {"0^-1", 5, 0},
    {"10^-200", 5, 0},
    {"10^195", 1, 1e195},
    {"10^196", 5, 0},
    {"2^0.5", 1, 1.4142135623730951},
    {"1/0", 5, 0},
    {"1/(2-2)", 5, 0},
    // Functions, angles in degrees.
    {"sin(30)", 1, 0.5},
    {"cos(60)", 1, 0.5},
    {"sin(-390)", 1, -0.5},
    {"cos(90)", 1, 0},
    {"tan(90)", 5, 0},
    {"tan(45)", 1, 1},
    {"tan(-135)", 1, 1},
    {"atan(-1)", 1, 135},
    {"atan(1)", 1, 45},
    {"acos(-1)", 1, 180},
    {"acos(0.5)", 1, 60},
    {"asin(0.5)", 1, 30},
    {"asin(2)", 5, 0},
    {"deg(pi)", 1, 180, 1e-12},
    {"rad(180)", 1, 3.141592653589793},
    {"2pi", 1, 23.14159265358979},
    {"log(1000)", 1, 3},
    {"log(0)", 5, 0},
    {"ln(-1)", 5, 0},
    {"exp(1)", 1, 2.718281828459045},
    {"exp(451)", 5, 0},
    {"sqr(3)", 1, 9},
    {"sqr(2e150)", 5, 0},
    {"sqrt(-4)", 5, 0},
    {"sqrt(-1e-13)", 1, 0},
    {"abs(-3)", 1, 3},
    {"round(2.5)", 1, 2},
    {"round(3.5)", 1, 4},
    {"round(-2.5)", 1, -2},
    {"trunc(-2.7)", 1, -2},
    {"fak(5)", 1, 120},
    {"fak(4.9)", 1, 24},
    {"fak(0.5)", 1, 1},
    {"fak(151)", 5, 0},
    {"fak(-1)", 5, 0},
    {"swi(7)", 1, 7},
    // Snapping near zero: results, arguments, and cos but not sin.
    {"sin(180)", 1, 0},
    {"1e-13", 1, 0},
    {"1/sin(0.0000000000001)", 5, 0},
    {"1/cos(89.9999999999999)", 5, 0},
    // Numbers.
    {".5*2", 1, 1},
    {"1.2.3", 0, 0},
    {"2e3", 1, 2000},
    {"2E-3", 1, 0.002},
    {"2e", 5, 0},
    {"5E+", 5, 0},
    {"2e1234", 0, 0}, // at most three exponent digits: 2E123 then 4
    {"1e400", 5, 0},
    {"1e300*1e300", 5, 0},
    {"exp(400)*exp(400)", 5, 0},
    {"1/(1e300*1e300*x+1)", 6, 0},
    {"atan(1e300*1e300)", 5, 0},
    {"1e-400", 1, 0},
    {"2 3", 1, 23},
    {".", 0, 0},
    // Variables (x = 2, a = -3).
    {"x", 2, 2},
    {"X*0+5", 2, 5},
    {"3*sin(x*15)+a^2", 2, 10.5},
    {"x/0", 6, 0},
    {"a^0.5", 6, 0},
    {"e", 2, 0},
    // Syntax errors.
    {"", 0, 0},
    {"   ", 0, 0},
    {"2+", 0, 0},
    {"(2", 0, 0},
    {"2)", 0, 0},
    {"2(3)", 0, 0},
    {"sinx", 0, 0},
    {"sin 30", 0, 0},
    {"a:b", 0, 0},
    {"2#3", 0, 0},
    {"2\xc3\xa4", 0, 0},
    // The 159-character input: blanks go first, replacements count.
    {Repeat("1+", 80) + "1", 1, 80},
    {Repeat("1+", 75) + "pi", 1, 75 + 3.1415926},
    {std::string(200, ' ') + "1+2", 1, 3},
    // The 30-entry parse stack.
    {Nested(27), 1, 1},
    {Nested(28), 0, 0},
    {Nested(40), 0, 0},
};

TEST(FormulaEvaluatorTest, GivesCodeAndValue) {
    VariableStore variables;
    variables.of('x') = 2;
    variables.of('a') = -3;
    const FormulaEvaluator evaluator(variables);
    for (const FormulaCase& c : kCases) {
        SCOPED_TRACE(c.text);
        // Only the deep-nesting rows print anything here. GetCapturedStderr ends each capture
        // before the next row starts a new one.
        testing::internal::CaptureStderr(); // the overflow notice
        const EvalResult result = evaluator.Evaluate(c.text);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(result.code, c.code);
        // A zero tolerance demands the exact double, so rows such as "2^0.5" and "exp(1)" must
        // match bit for bit. Only "deg(pi)" allows a margin of 1e-12.
        if (c.tolerance == 0) {
            EXPECT_EQ(result.value, c.value);
        } else {
            EXPECT_NEAR(result.value, c.value, c.tolerance);
        }
    }
}

TEST(FormulaEvaluatorStackTest, OverflowIsReportedOnStandardError) {
    VariableStore variables;
    const FormulaEvaluator evaluator(variables);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // Nested(28) is the shallowest depth the table rejects, so it is the smallest input expected
    // to print the notice.
    const EvalResult result = evaluator.Evaluate(Nested(28));
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(err, "\n STACK-ÜBERLAUF BEI DER FORMELAUSWERTUNG ! \n\n");
    // The notice goes to standard error alone, so standard output must stay empty.
    EXPECT_EQ(out, "");
}

TEST(FormulaEvaluatorVariablesTest, SeesChangesBetweenCalls) {
    VariableStore variables;
    const FormulaEvaluator evaluator(variables);
    // The evaluator is built once before the loop, so each new x has to be read when Evaluate
    // runs. Code 2 marks that the formula used a variable.
    for (double x : {2.0, -3.0, 0.5}) {
        variables.of('x') = x;
        const EvalResult result = evaluator.Evaluate("x^2+1");
        EXPECT_EQ(result.code, 2);
        EXPECT_EQ(result.value, x * x + 1);
    }
}

} // namespace
} // namespace quandril
