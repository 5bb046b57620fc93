// Prime factorisation and prime test through the command, as F1 runs them.
#include "graphics/RecordingCanvas.h"
#include "script/Host.h"
#include "script/Interpreter.h"
#include "script/TextBuffer.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace quandril;

namespace {

void executeCommand(benchmark::State& state, const std::string& line) {
    VectorTextBuffer text({line});
    Host host;
    RecordingCanvas canvas;
    Interpreter in(text, host, canvas);
    for (auto _ : state) {
        in.ExecuteF1(0);
        benchmark::DoNotOptimize(text.line(1));
    }
}

} // namespace

// BENCHMARK_CAPTURE passes the command line as the extra argument. Reported times are in
// milliseconds.
BENCHMARK_CAPTURE(executeCommand, PFZ_2147483647, std::string("PFZ(2147483647)"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(executeCommand, PFZ_999999999989, std::string("PFZ(999999999989)"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(executeCommand, PFZ_600851475143, std::string("PFZ(600851475143)"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(executeCommand, PFT_999999999989, std::string("PFT(999999999989)"))
    ->Unit(benchmark::kMillisecond);
