#pragma once
#include <string>
#include <vector>

namespace quandril {

// A key pressed instead of a run: F1 on one line, or F9 on the lines
// first..last selected (1-based; for F1 first == last).
struct KeyAction {
    enum class Key { F1, F9 };
    Key key = Key::F1;
    int first = 1;
    int last = 1;
};

struct RunOptions {
    std::string script;
    bool help = false;
    int line = 1;
    std::vector<KeyAction> keys; // in the order given; none: run the script
    std::string answers;
    std::string picture;
    int size = 600;
    long long maxSteps = 10000000;
    std::string calculator; // a calculator session instead of a script
};

// Reads the command line; false with the reason when it is not usable.
bool parseRunOptions(int argc, char** argv, RunOptions& options, std::string& error);
std::string runUsage();

} // namespace quandril
