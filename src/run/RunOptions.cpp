#include "run/RunOptions.h"

#include <charconv>
#include <string_view>

namespace quandril {

namespace {
bool readInt(std::string_view s, long long min, long long& value) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && ptr == s.data() + s.size() && value >= min;
}
} // namespace

std::string runUsage() {
    return "usage: quandril-run [--line N] [--f1 N]... [--answers FILE] [--picture FILE]\n"
           "                    [--size S] [--max-steps N] SCRIPT\n"
           "       quandril-run --calculator FILE";
}

bool parseRunOptions(int argc, char** argv, RunOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                error = "missing value for " + std::string(arg);
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string_view v;
        long long n = 0;
        if (arg == "--line" || arg == "--f1" || arg == "--size" || arg == "--max-steps") {
            if (!value(v)) return false;
            const long long min = arg == "--size" ? 16 : arg == "--max-steps" ? 0 : 1;
            if (!readInt(v, min, n) || (arg == "--size" && n > 10000)) {
                error = "bad value for " + std::string(arg) + ": " + std::string(v);
                return false;
            }
            if (arg == "--line")
                options.line = static_cast<int>(n);
            else if (arg == "--f1")
                options.f1Lines.push_back(static_cast<int>(n));
            else if (arg == "--size")
                options.size = static_cast<int>(n);
            else
                options.maxSteps = n;
        } else if (arg == "--answers" || arg == "--picture" || arg == "--calculator") {
            if (!value(v)) return false;
            (arg == "--answers"   ? options.answers
             : arg == "--picture" ? options.picture
                                  : options.calculator) = std::string(v);
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            error = "unknown option " + std::string(arg);
            return false;
        } else if (options.script.empty()) {
            options.script = std::string(arg);
        } else {
            error = "only one script may be given";
            return false;
        }
    }
    if (options.script.empty() && options.calculator.empty()) {
        error = "no script given";
        return false;
    }
    return true;
}

} // namespace quandril
