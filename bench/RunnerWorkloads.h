#pragma once
// Scripts for the script runner's speed: a counting loop whose label is near,
// the same loop with its label 2,000 lines away from where the run starts,
// the loop in a long text, and 1,000 KOR lines (each asking for the page-back
// label) in a text of a million lines.

#include "graphics/RecordingCanvas.h"
#include "script/Host.h"
#include "script/Interpreter.h"
#include "script/TextBuffer.h"

#include <memory>
#include <string>
#include <vector>

namespace quandril::bench {

class RunnerWorkload {
public:
    RunnerWorkload(std::string name, std::vector<std::string> lines, long long linesPerRun);

    const std::string& name() const { return name_; }
    long long linesPerRun() const { return linesPerRun_; }
    // Runs the script from its first line; gives the counter n.
    double run();

private:
    std::string name_;
    long long linesPerRun_;
    VectorTextBuffer text_;
    Host host_;
    RecordingCanvas canvas_;
    Interpreter in_;
};

std::vector<std::unique_ptr<RunnerWorkload>> RunnerWorkloads();

} // namespace quandril::bench
