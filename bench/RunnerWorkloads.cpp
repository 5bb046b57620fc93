/*
 * Builds the runner's script texts and the number of lines each run executes. countingLoop places
 * filler lines before or after a counting loop, loopLines counts the lines that loop executes, and
 * RunnerWorkloads makes four workloads from them. Each workload owns its text, host, canvas and
 * interpreter. Run puts the caret back to the start and runs the script, returning n.
 */
#include "RunnerWorkloads.h"

namespace quandril::bench {

namespace {

// This must equal the 100000 written into the ifls line, or loopLines counts the wrong number.
constexpr int Rounds = 100000;

std::vector<std::string> comments(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back("// Seite " + std::to_string(i));
    return lines;
}

// begin, n = 0, [between], _loop, n = n+1, ifls(n,100000,loop), end., [after]
std::vector<std::string> countingLoop(const std::vector<std::string>& between,
                                      const std::vector<std::string>& after) {
    std::vector<std::string> lines = {"begin", "n = 0"};
    lines.insert(lines.end(), between.begin(), between.end());
    for (const char* line : {"_loop", "n = n+1", "ifls(n,100000,loop)", "end."})
        lines.push_back(line);
    lines.insert(lines.end(), after.begin(), after.end());
    return lines;
}

// Executed once: begin, n = 0, the lines between, _loop and end.; each round
// the counter and the comparison, whose jump runs the label line in its step.
long long loopLines(int between) {
    // With no lines between this gives 4 + 200000 = 200004. With 2000 comment lines it gives
    // 202004.
    return 4 + between + 2LL * Rounds;
}

} // namespace

RunnerWorkload::RunnerWorkload(std::string name, std::vector<std::string> lines,
                               long long linesPerRun)
    : name_(std::move(name)), linesPerRun_(linesPerRun), text_(std::move(lines)),
      in_(text_, host_, canvas_) {
    // Recording is switched off before any run.
    canvas_.recording = false;
}

double RunnerWorkload::run() {
    // Without this reset a later run would start wherever the caret was left.
    text_.setCaret(0, 0);
    in_.RunScript();
    return in_.variables.of('n');
}

std::vector<std::unique_ptr<RunnerWorkload>> RunnerWorkloads() {
    std::vector<std::unique_ptr<RunnerWorkload>> all;
    all.push_back(std::make_unique<RunnerWorkload>("loop", countingLoop({}, {}), loopLines(0)));
    all.push_back(std::make_unique<RunnerWorkload>("far-label", countingLoop(comments(2000), {}),
                                                   loopLines(2000)));
    all.push_back(std::make_unique<RunnerWorkload>("long-text", countingLoop({}, comments(10000)),
                                                   loopLines(0)));
    std::vector<std::string> kor = {"begin"};
    kor.insert(kor.end(), 1000, "KOR(10,1)");
    const auto rest = comments(1000000);
    kor.insert(kor.end(), rest.begin(), rest.end());
    kor.push_back("end.");
    all.push_back(
        std::make_unique<RunnerWorkload>("kor-million", std::move(kor), 2 + 1000 + 1000000));
    return all;
}

} // namespace quandril::bench
