/*
 * Parses the command line into RunOptions: each argument is looked up in the Options table, and
 * the argument after a match is handed to that option's setter. Setters check numbers through
 * readNumber and readLine, so no sign, blank or trailing text is accepted. An argument that is no
 * option becomes the single script path, "-" meaning standard input.
 */
#include "run/RunOptions.h"

#include "raster/PictureFile.h"

#include <array>
#include <cctype>
#include <charconv>
#include <climits>
#include <string_view>

namespace quandril {

namespace {

// A whole decimal number within min..max; nothing else (no sign, no blanks,
// no overflow) is accepted.
bool readNumber(std::string_view s, long long min, long long max, long long& value) {
    // The leading-digit test turns away a sign or blank; from_chars alone would read "-1" as a
    // negative number.
    if (s.empty() || !std::isdigit(static_cast<unsigned char>(s.front()))) return false;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The end-pointer test refuses trailing text such as "5x"; ec catches values too large for
    // long long.
    return ec == std::errc() && ptr == s.data() + s.size() && value >= min && value <= max;
}

bool readLine(std::string_view s, int& line) {
    long long n = 0;
    // The INT_MAX bound keeps the cast below exact; "0" fails the minimum of 1.
    if (!readNumber(s, 1, INT_MAX, n)) return false;
    line = static_cast<int>(n);
    return true;
}

// Each setter takes the option's value; false when the value does not fit.
// It may say why in `error`, otherwise the caller names the bad value.
using Setter = bool (*)(RunOptions&, std::string_view, std::string& error);

struct Option {
    std::string_view name;
    Setter set;
};

bool setLine(RunOptions& o, std::string_view v, std::string&) {
    return readLine(v, o.line);
}

bool addF1(RunOptions& o, std::string_view v, std::string&) {
    // A default KeyAction already has key F1, so only the line is set, and first and last name the
    // same line.
    KeyAction a;
    if (!readLine(v, a.first)) return false;
    a.last = a.first;
    o.keys.push_back(a);
    return true;
}

// L1-L2: the lines from the start of L1 to the end of L2.
bool addF9(RunOptions& o, std::string_view v, std::string&) {
    const auto dash = v.find('-');
    KeyAction a{KeyAction::Key::F9, 1, 1};
    if (dash == std::string_view::npos || !readLine(v.substr(0, dash), a.first) ||
        !readLine(v.substr(dash + 1), a.last) || a.last < a.first)
        return false;
    o.keys.push_back(a);
    return true;
}

bool setAnswers(RunOptions& o, std::string_view v, std::string&) {
    // An empty file name fails, and the caller reports it as a bad value.
    o.answers = std::string(v);
    return !v.empty();
}

bool setPicture(RunOptions& o, std::string_view v, std::string& error) {
    if (!isPictureName(std::string(v))) {
        error = "--picture '" + std::string(v) + "': the name must end in .png, .jpg or .jpeg";
        return false;
    }
    o.picture = std::string(v);
    return true;
}

bool setCalculator(RunOptions& o, std::string_view v, std::string&) {
    o.calculator = std::string(v);
    return !v.empty();
}

bool setSize(RunOptions& o, std::string_view v, std::string&) {
    long long n = 0;
    if (!readNumber(v, 16, 10000, n)) return false;
    o.size = static_cast<int>(n);
    return true;
}

bool setMaxSteps(RunOptions& o, std::string_view v, std::string&) {
    // Zero is accepted as a step limit.
    return readNumber(v, 0, LLONG_MAX, o.maxSteps);
}

constexpr std::array<Option, 8> Options = {{
    {"--line", setLine},
    {"--f1", addF1},
    {"--f9", addF9},
    {"--answers", setAnswers},
    {"--picture", setPicture},
    {"--size", setSize},
    {"--max-steps", setMaxSteps},
    {"--calculator", setCalculator},
}};

// Names must match exactly, so "--line=5" is not found and is reported as an unknown option.
const Option* findOption(std::string_view name) {
    for (const auto& option : Options)
        if (option.name == name) return &option;
    return nullptr;
}

bool isOptionLike(std::string_view arg) {
    return arg.size() > 1 && arg[0] == '-';
}

} // namespace

std::string runUsage() {
    return "usage: quandril-run [options] SCRIPT      SCRIPT: .txt or .rtf file, - for standard "
           "input\n"
           "  --line N        caret on line N when the run starts (default 1)\n"
           "  --f1 N          do not run; line N as the F1 key does (repeatable)\n"
           "  --f9 L1-L2      do not run; F9 on lines L1..L2 selected (repeatable)\n"
           "  --answers FILE  answers for the dialogs, one per line\n"
           "  --picture FILE  write the picture when done (.png, .jpg or .jpeg)\n"
           "  --size S        side of the picture in pixels, 16..10000 (default 600)\n"
           "  --max-steps N   stop a run after N executed lines (default 10000000)\n"
           "  --calculator F  no script: drive the pocket calculator with the lines of F\n"
           "  --help          this text";
}

bool parseRunOptions(int argc, char** argv, RunOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Help returns at once, so later arguments go unchecked and no script is needed.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return true;
        }
        if (const Option* option = findOption(arg)) {
            if (i + 1 >= argc) {
                error = "missing value for " + std::string(arg);
                return false;
            }
            // The next argument is the value even when it starts with a dash, so "--answers -"
            // names standard input.
            const std::string_view value = argv[++i];
            if (!option->set(options, value, error)) {
                // A setter's own message wins; the generic one is used only when error is still
                // empty.
                if (error.empty())
                    error = "bad value for " + std::string(arg) + ": '" + std::string(value) + "'";
                return false;
            }
        } else if (isOptionLike(arg) && arg != "-") {
            error = "unknown option " + std::string(arg);
            return false;
        } else if (options.script.empty()) {
            options.script = std::string(arg);
        } else {
            error = "only one script may be given";
            return false;
        }
    }
    // A calculator session needs no script; otherwise one is required.
    if (options.script.empty() && options.calculator.empty()) {
        error = "no script given";
        return false;
    }
    return true;
}

} // namespace quandril
