// The script runner on a tight loop: a counter, a comparison and a label
// jump, 100,000 rounds per run. Items are executed lines.
#include "graphics/RecordingCanvas.h"
#include "script/Host.h"
#include "script/Interpreter.h"
#include "script/TextBuffer.h"

#include <benchmark/benchmark.h>

namespace quandril {
namespace {

void ScriptLoop(benchmark::State& state) {
    const std::vector<std::string> script = {
        "begin", "n = 0", "_loop", "n = n+1", "ifls(n,100000,loop)", "end."};
    // begin, n = 0, _loop and end. once; each round the counter line and the
    // comparison (whose jump executes the label line within the same step).
    constexpr long long LinesPerRun = 4 + 2 * 100000;
    Host host;
    RecordingCanvas canvas;
    canvas.recording = false;
    for (auto _ : state) {
        state.PauseTiming();
        VectorTextBuffer text(script);
        Interpreter in(text, host, canvas);
        state.ResumeTiming();
        in.RunScript();
        benchmark::DoNotOptimize(in.variables.of('n'));
    }
    state.SetItemsProcessed(state.iterations() * LinesPerRun);
}

BENCHMARK(ScriptLoop)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quandril
