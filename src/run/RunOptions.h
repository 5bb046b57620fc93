#pragma once
#include <string>
#include <vector>

namespace quandril {

struct RunOptions {
    std::string script;
    int line = 1;
    std::vector<int> f1Lines;
    std::string answers;
    std::string picture;
    int size = 600;
    long long maxSteps = 10000000;
    std::string calculator; // a calculator session instead of a script
};

bool parseRunOptions(int argc, char** argv, RunOptions& options, std::string& error);
std::string runUsage();

} // namespace quandril
