// The script runner on a tight loop: a counter, a comparison and a label
// jump, 100,000 rounds per run. Items are executed lines.
#include "graphics/RecordingCanvas.h"
#include "script/Host.h"
#include "script/Interpreter.h"
#include "script/TextBuffer.h"

#include <benchmark/benchmark.h>

namespace quandril {
namespace {

// The loop, followed by range(0) further lines of text after "end.": the
// cost of a line must not grow with the length of the text.
void ScriptLoop(benchmark::State& state) {
    std::vector<std::string> script = {"begin", "n = 0", "_loop", "n = n+1", "ifls(n,100000,loop)",
                                       "end."};
    for (int i = 0; i < state.range(0); ++i)
        script.push_back("// Seite " + std::to_string(i));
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

BENCHMARK(ScriptLoop)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);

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
