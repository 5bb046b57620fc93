// Function plots and the numerical methods behind them: a graph on 600 and
// 1200 pixels (one sample per column), a Simpson integral with 1000
// intervals and a bisection root search, each as one command execution.
#include "graphics/GraphPlotter.h"
#include "graphics/RecordingCanvas.h"
#include "script/Host.h"
#include "script/Interpreter.h"
#include "script/TextBuffer.h"

#include <benchmark/benchmark.h>

#include <string>

namespace quandril {
namespace {

void PlotFunction(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    VectorTextBuffer text({""});
    Host host;
    RecordingCanvas canvas(size);
    canvas.recording = false;
    Interpreter in(text, host, canvas);
    for (auto _ : state)
        PlotGraph(in, "SIN(X)*X^2/(1+X^2)");
    state.SetItemsProcessed(state.iterations() * (size + 1));
}

BENCHMARK(PlotFunction)->Arg(600)->Arg(1200)->Unit(benchmark::kMicrosecond);

void ExecuteCommand(benchmark::State& state, const std::string& line) {
    VectorTextBuffer text({line});
    Host host;
    RecordingCanvas canvas;
    canvas.recording = false;
    Interpreter in(text, host, canvas);
    for (auto _ : state) {
        in.ExecuteF1(0);
        benchmark::DoNotOptimize(text.line(1));
    }
}

BENCHMARK_CAPTURE(ExecuteCommand, INT_1000_intervals, std::string("INT(sin(x)*x^2/(1+x^2),1,10)"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ExecuteCommand, NUL_cube_root_of_2, std::string("NUL(x^3-2,0,0,5)"))
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quandril
