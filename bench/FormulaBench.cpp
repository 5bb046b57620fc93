// The formula evaluator on its own: a text evaluated again (compiled program
// from the cache), a text evaluated for the first time (parse and compile),
// and the plain parse for reference. Items are evaluations.
#include "formula/FormulaEvaluator.h"
#include "formula/FormulaPlain.h"

#include <benchmark/benchmark.h>

namespace quandril {
namespace {

const char* const kFormulas[] = {
    "sin(x)*x^2/(1+x^2)", "exp(-x*x/2)/sqrt(2*pi)", "sqrt(25-x^2)", "3*sin(x)+a^2", "x^3-2*x+1",
};

// x sweeps [-10, 10] as in a plot.
double NextX(double x) {
    return x < 10 ? x + 0.0173 : -10;
}

void Cached(benchmark::State& state) {
    const char* formula = kFormulas[state.range(0)];
    VariableStore variables;
    variables.of('a') = 1.5;
    const FormulaEvaluator evaluator(variables);
    double x = -10;
    for (auto _ : state) {
        x = NextX(x);
        variables.of('x') = x;
        benchmark::DoNotOptimize(evaluator.Evaluate(formula));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(formula);
}

// A new evaluator has an empty cache, so every evaluation is a first one.
void First(benchmark::State& state) {
    const char* formula = kFormulas[state.range(0)];
    VariableStore variables;
    variables.of('a') = 1.5;
    variables.of('x') = 0.5;
    for (auto _ : state) {
        const FormulaEvaluator evaluator(variables);
        benchmark::DoNotOptimize(evaluator.Evaluate(formula));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(formula);
}

void Parsed(benchmark::State& state) {
    const char* formula = kFormulas[state.range(0)];
    VariableStore variables;
    variables.of('a') = 1.5;
    double x = -10;
    for (auto _ : state) {
        x = NextX(x);
        variables.of('x') = x;
        benchmark::DoNotOptimize(formula::EvaluateByParsing(variables, formula));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(formula);
}

BENCHMARK(Cached)->DenseRange(0, 4);
BENCHMARK(First)->DenseRange(0, 4);
BENCHMARK(Parsed)->DenseRange(0, 4);

} // namespace
} // namespace quandril
