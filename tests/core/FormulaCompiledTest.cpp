// The compiled programs against the plain parse: same codes, same bits, for
// formulas that reach every instruction form, over awkward variable values.
#include "formula/FormulaBlock.h"
#include "formula/FormulaEvaluator.h"
#include "formula/FormulaPlain.h"
#include "formula/FormulaProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace quandril {
namespace {

// Each formula is compiled once and then compared with the parser for every value of x and a.
std::vector<std::string> Formulas() {
    // The two deepest nestings differ by one level; 28 levels produce the stack overflow notice
    // checked in the last test.
    std::vector<std::string> formulas = {
        "x",
        "(x)",
        "-x",
        "+x",
        "2*-x",
        "2*-(x+1)",
        "x^-a",
        "3*-x^2",
        "-x^2",
        "(-x)^2",
        "sin(x)*x^2/(1+x^2)",
        "exp(-x*x/2)/sqrt(2*pi)",
        "sqrt(25-x^2)",
        "3*sin(x)+a^2",
        "x^3-2*x+1",
        "x^0.5",
        "x^(1/3)",
        "x^70",
        "x^-65",
        "a^x",
        "x^x",
        "0^x",
        "x/0",
        "x/(x-x)",
        "1/x",
        "x-x+1e-13",
        "1/0+x",
        "x+2e",
        "x*5e+",
        "2e+x",
        "x:a",
        "sinx",
        "x a",
        "round(x)+trunc(x)",
        "fak(x)*fak(a)",
        "1/cos(x)",
        "1/sin(x)",
        "tan(x)*cos(x)",
        "deg(x)+rad(x)",
        "asin(x/a)+acos(x/a)+atan(x)",
        "log(x)+ln(x)+exp(x)",
        "sqr(x)+abs(x)+swi(x)",
        "x*0",
        "2^3^x",
        "x^2^0.5",
        "((((x))))",
        "8/4/x",
        "x-a-2",
        "sin(30)*x",
        "pi*x^2",
        "2pi+x",
        "x*1e300",
        "x+1.7e308",
        "1/(x*1e300)",
        "(x*1e300)^0",
        "1^(x*1e308)",
        "0^(x*1e308)",
        "x+1e200*1e200",
        "x-1e308-1e308",
        std::string(27, '(') + "x" + std::string(27, ')'),
        std::string(28, '(') + "x" + std::string(28, ')'),
    };
    // Every operator between every pair of operand forms: stack, variable and
    // constant on either side, and constant with constant (folded).
    const char* operands[] = {"x", "a", "2", "(0-3)", "(x+1)", "sin(x)", "0"};
    // 5 operators times 7 by 7 operand forms add 245 formulas.
    for (const char* op : {"+", "-", "*", "/", "^"}) {
        for (const char* left : operands) {
            for (const char* right : operands)
                formulas.push_back(left + std::string(op) + right);
        }
    }
    // Every named function gets five arguments: a variable, a product, a constant, a negation, and
    // a value just below 1 when a = 1.
    for (const char* name : {"deg", "rad", "tan", "asin", "acos", "log", "fak", "abs", "atan",
                             "swi", "cos", "exp", "ln", "round", "sin", "sqrt", "sqr", "trunc"}) {
        for (const char* argument : {"x", "x*a", "2", "-x", "a-1e-13"}) {
            formulas.push_back(name + std::string("(") + argument + ")");
        }
    }
    return formulas;
}

const double kInf = std::numeric_limits<double>::infinity();
// The values include signed zeros, numbers near the edges of trig and factorial arguments,
// magnitudes whose products overflow, infinities and NaN.
const double kValues[] = {0,      -0.0,  1e-13,
                          -1e-13, 0.5,   -0.5,
                          1,      -1,    2,
                          -2,     3.7,   -8,
                          30,     45,    60,
                          90,     135,   180,
                          270,    -360,  720.5,
                          1e-300, 1e150, 2e150,
                          -1e300, 150.5, 151,
                          1e18,   -2e18, 64.5,
                          kInf,   -kInf, std::numeric_limits<double>::quiet_NaN()};

// Comparing bit patterns makes NaN equal to NaN and tells -0.0 from 0.0, which EXPECT_EQ on
// doubles would not.
void ExpectSameValue(const EvalResult& compiled, const EvalResult& plain) {
    EXPECT_EQ(compiled.code, plain.code);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(compiled.value),
              std::bit_cast<std::uint64_t>(plain.value))
        << compiled.value << " vs " << plain.value;
}

// Single evaluations must also agree on the overflow flag; block results are compared with
// ExpectSameValue only.
void ExpectSame(const EvalResult& compiled, const EvalResult& plain) {
    ExpectSameValue(compiled, plain);
    EXPECT_EQ(compiled.overflow, plain.overflow);
}

TEST(FormulaCompiledTest, ProgramsMatchTheParser) {
    VariableStore variables;
    const FormulaEvaluator evaluator(variables);
    // Captured stderr keeps the overflow notices of the deep formulas out of the output; the
    // capture is discarded at the end.
    testing::internal::CaptureStderr(); // overflow notices
    for (const std::string& formula : Formulas()) {
        SCOPED_TRACE(formula);
        formula::Program program;
        EvalResult first;
        // Compiling must succeed even for formulas that only fail when evaluated, such as x/0;
        // first is not used further.
        ASSERT_TRUE(formula::CompileFormula(formula, variables, program, first));
        for (double a : {-3.0, 0.25, 2.0}) {
            for (double x : kValues) {
                SCOPED_TRACE(testing::Message() << "x = " << x << ", a = " << a);
                variables.of('x') = x;
                variables.of('a') = a;
                // Variables change between runs, so a compiled program must read them on every run
                // rather than fixing them at compile time.
                const EvalResult plain = formula::EvaluateByParsing(variables, formula);
                ExpectSame(formula::RunProgram(program, variables), plain);
                // Evaluate goes through the evaluator's cache, so this also checks cached programs
                // against the parser.
                ExpectSame(evaluator.Evaluate(formula), plain);
            }
        }
    }
    testing::internal::GetCapturedStderr();
}

// A block of x values gives the values and codes of one at a time, in any
// position of the block and for texts too long to keep. The blocks take
// turns: awkward values that need the checks, values of both signs, short
// blocks, and values in (0, 1) where no function needs its checks.
TEST(FormulaCompiledTest, BlocksMatchSingleRuns) {
    VariableStore variables;
    const FormulaEvaluator evaluator(variables);
    std::vector<std::string> formulas = Formulas();
    formulas.push_back("x+" + std::string(150, '0') + "1*a+sin(x)");
    std::vector<double> xs(std::begin(kValues), std::end(kValues));
    for (int i = 0; i < 100; ++i)
        xs.push_back(-20 + 0.37 * i);
    for (int i = 0; i < 64; ++i)
        xs.push_back(0.01 + 0.015 * i);
    const int sizes[] = {formula::kBlockSize, 2, formula::kBlockSize, 6, formula::kBlockSize};
    // 'X' - 'A' + 1 gives the one-based variable index 24 that EvaluateBlock takes.
    constexpr int kX = 'X' - 'A' + 1;
    testing::internal::CaptureStderr(); // overflow notices
    for (const std::string& formula : formulas) {
        SCOPED_TRACE(formula);
        variables.of('a') = 0.25;
        variables.of('x') = 7; // not the samples: the block puts them in itself
        std::size_t start = 0;
        for (int turn = 0; start < xs.size(); ++turn) {
            // Block sizes cycle through the five entries of sizes, and the last block is cut to
            // the values left.
            const int n =
                static_cast<int>(std::min<std::size_t>(sizes[turn % 5], xs.size() - start));
            EvalResult block[formula::kBlockSize];
            evaluator.EvaluateBlock(formula, kX, xs.data() + start, n, block);
            // The parsing reference uses a copy with the sample put in, so variables itself keeps
            // x = 7.
            VariableStore at = variables;
            for (int i = 0; i < n; ++i) {
                SCOPED_TRACE(testing::Message() << "x = " << xs[start + i]);
                at.of('x') = xs[start + i];
                ExpectSameValue(block[i], formula::EvaluateByParsing(at, formula));
            }
            start += n;
        }
        // The block run must leave the stored x as it was.
        EXPECT_EQ(variables.of('x'), 7);
    }
    testing::internal::GetCapturedStderr();
}

// More texts than the cache holds, in turn: entries are replaced, never mixed up.
TEST(FormulaCompiledTest, CacheKeepsTextsApart) {
    VariableStore variables;
    const FormulaEvaluator evaluator(variables);
    std::vector<std::string> texts;
    for (int i = 0; i < 12; ++i)
        texts.push_back("x*" + std::to_string(i) + "+a");
    texts.push_back("x*1 +a"); // same after blanks are dropped, different key
    // There are 13 texts, more than the cache holds, so each later round looks up texts whose
    // entries may have been replaced, and x changes between rounds.
    for (int round = 0; round < 3; ++round) {
        for (const std::string& text : texts) {
            variables.of('x') = round;
            variables.of('a') = 0.5;
            SCOPED_TRACE(text);
            ExpectSame(evaluator.Evaluate(text), formula::EvaluateByParsing(variables, text));
        }
    }
}

TEST(FormulaCompiledTest, OverflowIsReportedOnEveryEvaluation) {
    VariableStore variables;
    const FormulaEvaluator evaluator(variables);
    const std::string deep = std::string(28, '(') + "x" + std::string(28, ')');
    const std::string notice = "\n STACK-ÜBERLAUF BEI DER FORMELAUSWERTUNG ! \n\n";
    testing::internal::CaptureStderr();
    evaluator.Evaluate(deep);
    evaluator.Evaluate(deep);
    // The notice appears on both calls, so a second evaluation of the same text still reports the
    // overflow.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), notice + notice);
}

} // namespace
} // namespace quandril
