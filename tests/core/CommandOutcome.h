#pragma once
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quandril::test {

// The message of an evaluation error.
inline const std::string Error = " Auswertungsfehler ! ";

// Result lines as they stand below the command, indent included.
inline std::vector<std::string> results(const std::vector<std::string>& texts) {
    std::vector<std::string> out;
    for (const auto& t : texts)
        out.push_back("    " + t);
    return out;
}

// One command case: lines executed first with F1 (assignments, points), the
// command line, and what it leaves behind.
struct CommandCase {
    std::string command;
    std::vector<std::string> below; // the lines below the command afterwards
    std::string message = {};       // the one message shown, if any
    bool errorFlag = false;
};

struct CommandOutcome {
    std::vector<std::string> below;
    std::vector<std::string> messages;
    bool errorFlag = false;
};

// Executes the setup lines and then the command with F1, in a fresh session.
inline CommandOutcome executeWithF1(const std::vector<std::string>& setup,
                                    const std::string& command) {
    std::vector<std::string> lines = setup;
    lines.push_back(command);
    Session s(lines);
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
        s.f1(i);
    const auto& text = s.text.lines();
    return {
        std::vector<std::string>(text.begin() + static_cast<long>(setup.size()) + 1, text.end()),
        s.host.messages, s.in.errorFlag};
}

// Checks every case against a fresh session with the same setup.
inline void expectCases(const std::vector<std::string>& setup,
                        const std::vector<CommandCase>& cases) {
    for (const auto& c : cases) {
        const CommandOutcome out = executeWithF1(setup, c.command);
        EXPECT_EQ(out.below, c.below) << c.command;
        const std::vector<std::string> message =
            c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message};
        EXPECT_EQ(out.messages, message) << c.command;
        EXPECT_EQ(out.errorFlag, c.errorFlag) << c.command;
    }
}

} // namespace quandril::test
