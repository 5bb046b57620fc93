// The script runner's workloads and the memory of its text buffer.
#include "RunnerWorkloads.h"

#include "graphics/RecordingCanvas.h"
#include "script/Host.h"
#include "script/Interpreter.h"
#include "script/TextBuffer.h"

#include <benchmark/benchmark.h>

namespace quandril {
namespace {

// The runner's workloads, one benchmark each; items are executed lines.
void RunnerWorkloadBench(benchmark::State& state) {
    auto workloads = bench::RunnerWorkloads();
    auto& workload = *workloads[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(workload.name());
    for (auto _ : state)
        benchmark::DoNotOptimize(workload.run());
    state.SetItemsProcessed(state.iterations() * workload.linesPerRun());
}

BENCHMARK(RunnerWorkloadBench)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Memory of a 100,000-line text in the batch runner's buffer: the line table
// plus the heap blocks of lines too long for the string's inline storage.
std::size_t BufferBytes(const VectorTextBuffer& text) {
    const auto& lines = text.lines();
    std::size_t bytes = sizeof(text) + lines.capacity() * sizeof(std::string);
    for (const auto& line : lines)
        if (line.capacity() > std::string().capacity()) bytes += line.capacity() + 1;
    return bytes;
}

void TextBufferMemory(benchmark::State& state) {
    const std::vector<std::string> pattern = {"begin",
                                              "KOR(10,1)",
                                              "A(-2,1)",
                                              "GER(A,B)",
                                              "    y = 0.44 * x + 1.89",
                                              "    k = 0.44",
                                              "pause(Die Steigung ist k = <k>)",
                                              "FUN(sin(x)*x^2/(1+x^2))",
                                              "end."};
    std::string content;
    for (int i = 0; i < 100000; ++i)
        content += pattern[i % pattern.size()] + "\r\n";
    std::size_t bytes = 0;
    for (auto _ : state) {
        VectorTextBuffer text(VectorTextBuffer::splitLines(content));
        bytes = BufferBytes(text);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
    state.counters["bytes_per_line"] = static_cast<double>(bytes) / 100000.0;
}

BENCHMARK(TextBufferMemory)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quandril
