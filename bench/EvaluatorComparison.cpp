// Our evaluator against muparser on the same formulas and workloads, and the
// program's main: `quandril-bench --summary` prints one SUMMARY line per
// workload and formula after the benchmarks ran.
#include "formula/FormulaEvaluator.h"

#include "raster/RasterCanvas.h"
#include "script/Interpreter.h"
#include "script/UpperVectorState.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace quandril;

namespace {

struct Workload {
    std::string name;
    std::string formula;
    int samples;   // evaluations per iteration
    double lo, hi; // range of x
};

const std::vector<Workload>& workloads() {
    static const std::vector<Workload> all = {
        {"plot600", "sin(x)*x^2/(1+x^2)", 600, -10, 10},
        {"plot600", "exp(-x*x/2)/sqrt(2*pi)", 600, -10, 10},
        {"plot600", "sqrt(25-x^2)", 600, -10, 10},
        {"plot1200", "sin(x)*x^2/(1+x^2)", 1200, -10, 10},
        {"plot1200", "exp(-x*x/2)/sqrt(2*pi)", 1200, -10, 10},
        {"plot1200", "sqrt(25-x^2)", 1200, -10, 10},
        {"simpson", "x^3-2*x+1", 2001, 0, 2},
        {"loop", "3*sin(x)+a^2", 1000000, -100, 100},
    };
    return all;
}

// Simpson weights 1,4,2,...,4,1 over 2n+1 points; other workloads sum plainly.
double weight(const Workload& w, int i) {
    if (w.name != "simpson" || i == 0 || i == w.samples - 1) return 1.0;
    return i % 2 ? 4.0 : 2.0;
}

void ours(benchmark::State& state, const Workload& w) {
    VariableStore vars;
    vars.of('a') = 1.5;
    FormulaEvaluator evaluator(vars);
    const double step = (w.hi - w.lo) / (w.samples - 1);
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < w.samples; ++i) {
            vars.of('x') = w.lo + i * step;
            EvalResult r = evaluator.Evaluate(w.formula);
            sum += weight(w, i) * r.value;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * w.samples);
}

void muparser(benchmark::State& state, const Workload& w) {
    double x = 0, a = 1.5;
    mu::Parser parser;
    parser.DefineVar("x", &x);
    parser.DefineVar("a", &a);
    parser.DefineConst("pi", 3.1415926535897932385);
    parser.SetExpr(w.formula);
    parser.Eval();
    const double step = (w.hi - w.lo) / (w.samples - 1);
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < w.samples; ++i) {
            x = w.lo + i * step;
            sum += weight(w, i) * parser.Eval();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * w.samples);
}

// First evaluation of a text never seen before: a pool of distinct texts.
std::vector<std::string> freshTexts() {
    std::vector<std::string> texts;
    for (int i = 0; i < 4096; ++i)
        texts.push_back("sin(x)*x^2/(1+x^2)+" + std::to_string(i));
    return texts;
}

void oursFirst(benchmark::State& state) {
    static const auto texts = freshTexts();
    VariableStore vars;
    vars.of('x') = 0.5;
    FormulaEvaluator evaluator(vars);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(evaluator.Evaluate(texts[i]).value);
        i = (i + 1) % texts.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void muparserFirst(benchmark::State& state) {
    static const auto texts = freshTexts();
    double x = 0.5;
    mu::Parser parser;
    parser.DefineVar("x", &x);
    std::size_t i = 0;
    for (auto _ : state) {
        parser.SetExpr(texts[i]);
        benchmark::DoNotOptimize(parser.Eval());
        i = (i + 1) % texts.size();
    }
    state.SetItemsProcessed(state.iterations());
}

// The whole FUN command on the raster canvas, as F1 runs it.
void funCommand(benchmark::State& state, const Workload& w) {
    VectorTextBuffer text({"FUN(" + w.formula + ")"});
    Host host;
    RasterCanvas canvas(w.samples);
    Interpreter in(text, host, canvas);
    for (auto _ : state)
        in.ExecuteF1(0);
}

// Collects ns per evaluation of every comparison benchmark for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> nsPerEvaluation;
    std::map<std::string, double> usPerCommand;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.benchmark_name().rfind("funcmd/", 0) == 0)
                usPerCommand[run.benchmark_name()] = run.GetAdjustedRealTime() / 1e3;
            auto items = run.counters.find("items_per_second");
            if (items != run.counters.end() && items->second.value > 0)
                nsPerEvaluation[run.benchmark_name()] = 1e9 / items->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

std::string benchName(const char* who, const Workload& w) {
    return std::string(who) + "/" + w.name + "/" + w.formula;
}

void registerComparisons() {
    for (const auto& w : workloads()) {
        benchmark::RegisterBenchmark(benchName("ours", w).c_str(), ours, w);
        benchmark::RegisterBenchmark(benchName("muparser", w).c_str(), muparser, w);
    }
    for (const auto& w : workloads())
        if (w.name.rfind("plot", 0) == 0)
            benchmark::RegisterBenchmark(
                ("funcmd/" + std::to_string(w.samples) + "/" + w.formula).c_str(), funCommand, w)
                ->Unit(benchmark::kNanosecond);
    benchmark::RegisterBenchmark("ours/first/sin(x)*x^2/(1+x^2)+N", oursFirst);
    benchmark::RegisterBenchmark("muparser/first/sin(x)*x^2/(1+x^2)+N", muparserFirst);
}

void printSummary(const SummaryReporter& reporter) {
    auto line = [&](const std::string& workload, const std::string& formula) {
        const std::string key = workload + "/" + formula;
        auto o = reporter.nsPerEvaluation.find("ours/" + key);
        auto m = reporter.nsPerEvaluation.find("muparser/" + key);
        if (o == reporter.nsPerEvaluation.end() || m == reporter.nsPerEvaluation.end()) return;
        std::printf("SUMMARY %s %s %.2f %.2f %.3f\n", workload.c_str(), formula.c_str(), o->second,
                    m->second, o->second / m->second);
    };
    for (const auto& w : workloads()) {
        line(w.name, w.formula);
        auto cmd =
            reporter.usPerCommand.find("funcmd/" + std::to_string(w.samples) + "/" + w.formula);
        if (w.name.rfind("plot", 0) == 0 && cmd != reporter.usPerCommand.end())
            std::printf("FUNCMD %d %s %.1f\n", w.samples, w.formula.c_str(), cmd->second);
    }
    line("first", "sin(x)*x^2/(1+x^2)+N");
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // fonts of the raster canvas
    ClearUpperVectorState();
    bool summary = false;
    static char noColour[] = "--benchmark_color=false";
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--summary") == 0)
            summary = true;
        else
            args.push_back(argv[i]);
    }
    if (summary) args.push_back(noColour);
    int count = static_cast<int>(args.size());
    registerComparisons();
    benchmark::Initialize(&count, args.data());
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (summary) printSummary(reporter);
    benchmark::Shutdown();
    return 0;
}
