// Our evaluator against muparser and against the same formulas written as
// plain C++, and the program's main. `quandril-bench --summary` measures the
// comparisons interleaved in one process and prints
//   SUMMARY workload formula ours-ns muparser-ns ratio
//   LIMIT workload formula plain-ns ours-ns ratio
//   FUNCMD pixels formula microseconds
//   RUNNER workload lines-per-second
// without it the Google benchmarks of all files run.
#include "Interleaved.h"
#include "RunnerWorkloads.h"

#include "formula/FormulaBlock.h"
#include "formula/FormulaEvaluator.h"
#include "formula/FormulaMath.h"
#include "raster/RasterCanvas.h"
#include "script/Interpreter.h"
#include "script/UpperVectorState.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace quandril;

namespace {

// Letters are counted from 1 at 'A', so this is 24. EvaluateBlock receives it as the index of the
// variable that takes the block's x values.
constexpr int XIndex = 'X' - 'A' + 1;

// The formulas as plain C++ on the evaluator's own kernels: the same
// arithmetic, so the same bits, without any interpretation.
using Plain = double (*)(double x, double a);

// A flagged error, an infinity or a NaN becomes 0. Any other value goes through SnapTiny, and that
// is the value the plain functions return.
double finished(double value, bool error) {
    return error || !std::isfinite(value) ? 0.0 : formula::SnapTiny(value);
}

// One flag e is shared by every kernel call, so an error in any step makes finished return 0 for
// the whole sample.
double plainSinRational(double x, double) {
    bool e = false;
    const double s = formula::FnSin(formula::SnapTiny(x), e);
    return finished(formula::Divide(s * formula::Square(x, e), 1 + formula::Square(x, e), e), e);
}

double plainGauss(double x, double) {
    bool e = false;
    // Being static, the root is computed once on the first call and not on every sample.
    static const double root = std::sqrt(2 * formula::kPi);
    return finished(formula::Divide(formula::FnExp(formula::SnapTiny(-x * x / 2), e), root, e), e);
}

double plainHalfCircle(double x, double) {
    bool e = false;
    // For |x| > 5 the operand is negative, which happens over most of the plot range of [-10, 10].
    // The result then rests on FnSqrt's error flag and on finished.
    return finished(formula::FnSqrt(formula::SnapTiny(25 - formula::Square(x, e)), e), e);
}

double plainCubic(double x, double) {
    bool e = false;
    return finished(formula::Cube(x, e) - 2 * x + 1, e);
}

// With a = A = 1.5 the second term is always 2.25.
double plainLoop(double x, double a) {
    bool e = false;
    return finished(3 * formula::FnSin(formula::SnapTiny(x), e) + formula::Square(a, e), e);
}

// Block workloads plot or integrate through EvaluateBlock. The single workload sets x and calls
// Evaluate once per sample.
struct Workload {
    std::string name;
    std::string formula;
    Plain plain;
    int samples;   // evaluations per pass
    double lo, hi; // range of x
    bool block;    // sample points (a block at a time) rather than single evaluations
};

// The simpson workload has 2001 points over [0, 2], which is 2n+1 with n = 1000 intervals. The
// loop workload is the only one evaluated a single value at a time.
const std::vector<Workload>& workloads() {
    static const std::vector<Workload> all = {
        {"plot600", "sin(x)*x^2/(1+x^2)", plainSinRational, 600, -10, 10, true},
        {"plot600", "exp(-x*x/2)/sqrt(2*pi)", plainGauss, 600, -10, 10, true},
        {"plot600", "sqrt(25-x^2)", plainHalfCircle, 600, -10, 10, true},
        {"plot1200", "sin(x)*x^2/(1+x^2)", plainSinRational, 1200, -10, 10, true},
        {"plot1200", "exp(-x*x/2)/sqrt(2*pi)", plainGauss, 1200, -10, 10, true},
        {"plot1200", "sqrt(25-x^2)", plainHalfCircle, 1200, -10, 10, true},
        {"simpson", "x^3-2*x+1", plainCubic, 2001, 0, 2, true},
        {"loop", "3*sin(x)+a^2", plainLoop, 1000000, -100, 100, false},
    };
    return all;
}

// Simpson weights 1,4,2,...,4,1 over 2n+1 points; other workloads sum plainly.
double weight(const Workload& w, int i) {
    // For simpson with 2001 samples, i = 0 and i = 2000 weigh 1, i = 1 weighs 4 and i = 2 weighs
    // 2. The sum is not scaled by h/3.
    if (w.name != "simpson" || i == 0 || i == w.samples - 1) return 1.0;
    return i % 2 ? 4.0 : 2.0;
}

// Evenly spaced, so i = 0 gives lo and i = samples-1 gives hi. Samples must be at least 2. For
// plot600 the step is 20/599 ≈ 0.0334; for simpson it is 2/2000 = 0.001.
double xAt(const Workload& w, int i) {
    return w.lo + i * ((w.hi - w.lo) / (w.samples - 1));
}

// The same a is given to the variable store, to muparser and to the plain functions, so all three
// compute the same sums.
constexpr double A = 1.5;

// One pass of each contender over a workload's samples, giving the weighted
// sum. The sample points and weights are laid out beforehand, so every
// contender pays only for its evaluations and one multiply-add.
class Passes {
public:
    // The first Eval happens here, outside the timed passes. The member vars_ is declared before
    // evaluator_, so it exists when the evaluator is built with it.
    explicit Passes(const Workload& w) : w_(w), evaluator_(vars_) {
        for (int i = 0; i < w.samples; ++i) {
            xs_.push_back(xAt(w, i));
            weights_.push_back(weight(w, i));
        }
        // pi is defined as the evaluator's own kPi, so both parsers use the same constant.
        vars_.of('a') = A;
        parser_.DefineVar("x", &muX_);
        parser_.DefineVar("a", &muA_);
        parser_.DefineConst("pi", formula::kPi);
        parser_.SetExpr(w.formula);
        parser_.Eval();
    }

    double ours() {
        if (!w_.block) return oursSingle();
        double sum = 0;
        EvalResult r[formula::kBlockSize];
        // The last chunk takes only the remainder, so r is never read past n.
        for (int start = 0; start < w_.samples; start += formula::kBlockSize) {
            const int n = std::min(formula::kBlockSize, w_.samples - start);
            evaluator_.EvaluateBlock(w_.formula, XIndex, &xs_[start], n, r);
            for (int i = 0; i < n; ++i)
                sum += weights_[start + i] * r[i].value;
        }
        return sum;
    }

    double oursSingle() {
        double sum = 0;
        for (int i = 0; i < w_.samples; ++i) {
            // The evaluator reads the store it was built with, so x has to be written there before
            // each call.
            vars_.of('x') = xs_[i];
            sum += weights_[i] * evaluator_.Evaluate(w_.formula).value;
        }
        return sum;
    }

    double muparser() {
        double sum = 0;
        for (int i = 0; i < w_.samples; ++i) {
            // DefineVar bound muX_ by address, so assigning it changes what the next Eval reads.
            muX_ = xs_[i];
            sum += weights_[i] * parser_.Eval();
        }
        return sum;
    }

    double plain() {
        double sum = 0;
        for (int i = 0; i < w_.samples; ++i)
            sum += weights_[i] * w_.plain(xs_[i], A);
        return sum;
    }

private:
    // This is a reference, so the workload must outlive the Passes. The entries of workloads() are
    // static, so they do.
    const Workload& w_;
    std::vector<double> xs_, weights_;
    VariableStore vars_;
    FormulaEvaluator evaluator_;
    mu::Parser parser_;
    // The parser keeps the addresses of these members, so a Passes object stays where it was
    // built.
    double muX_ = 0, muA_ = A;
};

// First evaluation of a text never seen before: a pool of distinct texts.
const std::vector<std::string>& freshTexts() {
    // The pool holds 4096 texts that differ only in the added constant, "+0" through "+4095". The
    // lambda runs once, on the first call.
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        for (int i = 0; i < 4096; ++i)
            t.push_back("sin(x)*x^2/(1+x^2)+" + std::to_string(i));
        return t;
    }();
    return texts;
}

class FirstPasses {
public:
    FirstPasses() : evaluator_(vars_) {
        vars_.of('x') = 0.5;
        parser_.DefineVar("x", &muX_);
    }
    // After 4096 calls the texts come round again.
    double ours() { return evaluator_.Evaluate(freshTexts()[next()]).value; }
    double muparser() {
        parser_.SetExpr(freshTexts()[next()]);
        return parser_.Eval();
    }

private:
    // The index is advanced before use: 0 becomes 1, and 4095 wraps to 0.
    std::size_t next() { return i_ = (i_ + 1) % freshTexts().size(); }
    VariableStore vars_;
    FormulaEvaluator evaluator_;
    mu::Parser parser_;
    double muX_ = 0.5;
    std::size_t i_ = 0;
};

// The whole FUN command on the raster canvas, as F1 runs it.
class FunCommand {
public:
    // The text holds a single line, FUN of the formula, on a canvas whose side is the workload's
    // sample count. Members are built in declaration order, so the interpreter gets a text, host
    // and canvas that already exist.
    FunCommand(const Workload& w)
        : text_({"FUN(" + w.formula + ")"}), canvas_(w.samples), in_(text_, host_, canvas_) {}
    double run() {
        // The work is the drawing on the canvas, so the returned 0 only satisfies the pass
        // signature.
        in_.ExecuteF1(0);
        return 0;
    }

private:
    VectorTextBuffer text_;
    Host host_;
    RasterCanvas canvas_;
    Interpreter in_;
};

std::string benchName(const char* who, const Workload& w) {
    return std::string(who) + "/" + w.name + "/" + w.formula;
}

template <class Pass> void registerPass(const std::string& name, long long items, Pass pass) {
    // The lambda is mutable so that its copy of pass can be called with non-const state.
    benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) mutable {
        // The benchmark library's own work between runs leaves the vector
        // state dirty, which would slow the maths library several times over.
        ClearUpperVectorState();
        for (auto _ : state)
            benchmark::DoNotOptimize(pass());
        // Each iteration counts items evaluations, so the library reports evaluations per second.
        state.SetItemsProcessed(state.iterations() * items);
    });
}

void registerBenchmarks() {
    for (const auto& w : workloads()) {
        // The three benchmarks of a workload share one Passes. A Passes cannot be copied into each
        // lambda, because its parser points at its members.
        auto passes = std::make_shared<Passes>(w);
        registerPass(benchName("ours", w), w.samples, [passes] { return passes->ours(); });
        registerPass(benchName("muparser", w), w.samples, [passes] { return passes->muparser(); });
        registerPass(benchName("plain", w), w.samples, [passes] { return passes->plain(); });
        // Commands are timed only for block workloads, simpson included. They are named by pixel
        // count, as in funcmd/600/sqrt(25-x^2).
        if (w.block) {
            auto fun = std::make_shared<FunCommand>(w);
            registerPass("funcmd/" + std::to_string(w.samples) + "/" + w.formula, 1,
                         [fun] { return fun->run(); });
        }
    }
    auto first = std::make_shared<FirstPasses>();
    registerPass("ours/first", 1, [first] { return first->ours(); });
    registerPass("muparser/first", 1, [first] { return first->muparser(); });
}

void printEvaluatorSummary() {
    for (const auto& w : workloads()) {
        Passes p(w);
        // p outlives the measurement, so the lambdas capture it by reference.
        const auto ns = bench::MeasureInterleaved({
            {"ours", w.samples, [&] { return p.ours(); }},
            {"muparser", w.samples, [&] { return p.muparser(); }},
            {"plain", w.samples, [&] { return p.plain(); }},
        });
        // The ratio is ours over muparser, so 5.00 ns against 10.00 ns prints 0.500. LIMIT divides
        // ours by plain, so 5.00 against 2.00 prints 2.500.
        std::printf("SUMMARY %s %s %.2f %.2f %.3f\n", w.name.c_str(), w.formula.c_str(), ns[0],
                    ns[1], ns[0] / ns[1]);
        std::printf("LIMIT %s %s %.2f %.2f %.3f\n", w.name.c_str(), w.formula.c_str(), ns[2], ns[0],
                    ns[0] / ns[2]);
        // Each line appears as soon as its workload is measured, even when stdout is buffered into
        // a pipe.
        std::fflush(stdout);
    }
    FirstPasses first;
    const auto ns = bench::MeasureInterleaved({{"ours", 1, [&] { return first.ours(); }},
                                               {"muparser", 1, [&] { return first.muparser(); }}});
    std::printf("SUMMARY first sin(x)*x^2/(1+x^2)+N %.2f %.2f %.3f\n", ns[0], ns[1], ns[0] / ns[1]);
}

void printCommandSummary() {
    for (const auto& w : workloads()) {
        // Only plots run here: the single-evaluation loop and simpson are skipped.
        if (!w.block || w.name == "simpson") continue;
        FunCommand fun(w);
        const auto ns = bench::MeasureInterleaved({{"fun", 1, [&] { return fun.run(); }}});
        // MeasureInterleaved gives nanoseconds per item and a pass is one command, so dividing by
        // 1e3 gives microseconds per command.
        std::printf("FUNCMD %d %s %.1f\n", w.samples, w.formula.c_str(), ns[0] / 1e3);
        std::fflush(stdout);
    }
}

void printRunnerSummary() {
    auto workloads = bench::RunnerWorkloads();
    std::vector<bench::Contender> contenders;
    for (auto& r : workloads)
        contenders.push_back({r->name(), r->linesPerRun(), [&r] { return r->run(); }});
    const auto ns = bench::MeasureInterleaved(contenders, 5);
    for (std::size_t i = 0; i < contenders.size(); ++i)
        std::printf("RUNNER %s %.0f\n", contenders[i].name.c_str(), 1e9 / ns[i]);
}

} // namespace

int main(int argc, char** argv) {
    // An offscreen platform is chosen unless the environment names one, so the program runs
    // without a display.
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // fonts of the raster canvas
    ClearUpperVectorState();
    bool summary = false;
    std::vector<char*> args;
    // The flag is kept away from the benchmark library, which receives every other argument,
    // argv[0] included.
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--summary") == 0)
            summary = true;
        else
            args.push_back(argv[i]);
    }
    if (summary) {
        printEvaluatorSummary();
        printCommandSummary();
        printRunnerSummary();
        return 0;
    }
    int count = static_cast<int>(args.size());
    // Benchmarks must be registered before RunSpecifiedBenchmarks runs them. Initialize takes the
    // benchmark library's own flags from the arguments.
    registerBenchmarks();
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
