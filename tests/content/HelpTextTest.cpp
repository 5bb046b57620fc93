// The help text resources/help.txt, read from the source tree.
//
// Its machine-readable form:
// - A line that starts with "." ends a page (the help viewer and the printout
//   rely on it), so no other line may start with ".".
// - An entry starts with a heading line "* SYNTAX  Title": a star, a blank,
//   the syntax as a script writes it, two blanks, a short title. The syntax
//   may name several forms separated by ", " (FUN(F(x)), FUN(F(x),a,b)); the
//   name of a form is its text before "(" (GER, pause, end., _Marke). An entry
//   runs up to the next heading or the end of its page.
// - An example starts after a line "Beispiel:" and runs up to the next empty
//   line or page end. It is a script that runs from its first line as F11
//   runs it (so it cannot hold a protected line ".a = 5").
//
// Checked: every command of the command table and every control statement of
// the script runner (its keyword table, plus begin, end. and labels, which
// the help lists under "_Marke") has an entry with an example; every example
// uses only known commands, shows one of its entry's names, and runs without
// a failing line and without a message it is not meant to show.
#include "core/TestSupport.h"
#include "script/CommandTable.h"
#include "script/StatementKeywords.h"
#include "script/TextUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace quandril::test {
namespace {

const std::string SourceDir = QUANDRIL_SOURCE_DIR;

std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.is_open()) << path;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

struct Example {
    int firstLine = 0; // 1-based line of the help text
    std::vector<std::string> script;
};

struct Entry {
    std::string heading;            // empty for the text of a page before its first heading
    std::vector<std::string> names; // lower case
    std::string text;               // all lines of the entry, for quoted messages
    std::vector<Example> examples;
};

// "GER(A,B)" -> "ger"; "end." -> "end."
std::string formName(const std::string& form) {
    return text::lower(text::trim(form.substr(0, form.find('('))));
}

std::vector<std::string> headingNames(const std::string& heading) {
    const std::string syntax = heading.substr(2, heading.find("  ", 2) - 2);
    std::vector<std::string> names;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= syntax.size(); ++i) {
        if (i < syntax.size() && syntax[i] == '(') ++depth;
        if (i < syntax.size() && syntax[i] == ')') --depth;
        if (i == syntax.size() || (depth == 0 && syntax.compare(i, 2, ", ") == 0)) {
            names.push_back(formName(syntax.substr(start, i - start)));
            start = i + 2;
        }
    }
    return names;
}

std::vector<Entry> parseHelp(const std::vector<std::string>& lines) {
    std::vector<Entry> entries(1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (text::startsWith(line, ".")) {
            entries.emplace_back();
            continue;
        }
        if (text::startsWith(line, "* ")) {
            entries.push_back({line, headingNames(line), {}, {}});
        }
        entries.back().text += line + "\n";
        if (line != "Beispiel:") continue;
        Example example{static_cast<int>(i) + 2, {}};
        while (i + 1 < lines.size() && !text::trim(lines[i + 1]).empty() &&
               !text::startsWith(lines[i + 1], "."))
            example.script.push_back(lines[++i]);
        entries.back().examples.push_back(example);
    }
    return entries;
}

const std::vector<Entry>& helpEntries() {
    static const std::vector<Entry> entries =
        parseHelp(readLines(SourceDir + "/resources/help.txt"));
    return entries;
}

const Entry* findEntry(const std::string& name) {
    for (const auto& entry : helpEntries())
        for (const auto& n : entry.names)
            if (n == text::lower(name)) return &entry;
    return nullptr;
}

TEST(HelpText, EveryCommandAndStatementHasAnEntryWithAnExample) {
    const auto& keywords = StatementKeywords();
    std::vector<std::string> names = CommandTable::names();
    names.insert(names.end(), keywords.begin(), keywords.end());
    names.insert(names.end(), {"begin", "end.", "_Marke"});
    for (const auto& name : names) {
        const Entry* entry = findEntry(name);
        EXPECT_NE(entry, nullptr) << "no entry for " << name;
        if (entry) {
            EXPECT_FALSE(entry->examples.empty()) << "no example for " << name;
        }
    }
}

bool isStatementLine(const std::string& line) {
    const std::string head = text::lower(line.substr(0, 8));
    for (const auto& keyword : StatementKeywords())
        if (text::contains(head, keyword)) return true;
    return false;
}

bool mentionsName(const std::vector<std::string>& script, const Entry& entry) {
    for (const auto& name : entry.names) {
        if (text::startsWith(name, "_")) return true; // any label will do
        for (const auto& line : script)
            if (text::contains(text::lower(line), name)) return true;
    }
    return false;
}

// A misspelt command would pass a run silently, because a script ignores
// unknown names.
TEST(HelpText, ExamplesUseKnownCommandsAndShowTheirEntry) {
    const std::regex commandShape(R"([A-Za-z][A-Za-z0-9]{2}\(.*\))");
    const CommandTable table;
    for (const auto& entry : helpEntries()) {
        for (const auto& example : entry.examples) {
            SCOPED_TRACE("example at help line " + std::to_string(example.firstLine));
            if (!entry.heading.empty()) {
                EXPECT_TRUE(mentionsName(example.script, entry));
            }
            for (const auto& raw : example.script) {
                const std::string line = text::trim(raw.substr(0, raw.find("//")));
                if (std::regex_match(line, commandShape) && !isStatementLine(line)) {
                    EXPECT_TRUE(table.isKnown(text::upper(line.substr(0, 3)))) << line;
                }
            }
        }
    }
}

// Answers every dialog with its proposal, lets waits pass at once, and keeps
// apart what the example is meant to show (the runner's own messages) from
// failures: a line that leaves the error flag set, a wrong-input or abort
// message, and a message box the entry does not quote.
class HelpHost : public FakeHost {
public:
    const Interpreter* in = nullptr;
    std::vector<std::string> failedLines;
    std::vector<std::string> runnerMessages;
    std::uint64_t clock = 0;

    void showRunnerMessage(const std::string& text) override { runnerMessages.push_back(text); }
    // A plot over a gap in the domain (1/x) raises the flag on the way but
    // leaves it clear; only a line after which it stays set failed.
    void lineFailed(int number, const std::string& text) override {
        if (in->errorFlag) failedLines.push_back(std::to_string(number) + ": " + text);
    }
    std::uint64_t tickMs() override { return clock; }
    void sleepMs(int ms) override { clock += static_cast<std::uint64_t>(ms); }
};

std::string firstLine(const std::string& message) {
    return message.substr(0, message.find_first_of("\r\n"));
}

TEST(HelpText, EveryExampleRunsCleanly) {
    const std::string folder = ::testing::TempDir();
    int examples = 0;
    for (const auto& entry : helpEntries()) {
        for (const auto& example : entry.examples) {
            SCOPED_TRACE("example at help line " + std::to_string(example.firstLine) + " " +
                         entry.heading);
            ++examples;
            VectorTextBuffer text(example.script);
            HelpHost host;
            RecordingCanvas canvas;
            Interpreter in(text, host, canvas);
            host.in = &in;
            in.dataLists.folder = folder; // WXY and RXY write and read here
            text.setCaret(0, 0);
            in.RunScript();

            EXPECT_TRUE(host.failedLines.empty()) << testing::PrintToString(host.failedLines);
            for (const auto& message : host.runnerMessages) {
                EXPECT_NE(message, "Falsche Eingabe");
                EXPECT_FALSE(text::startsWith(message, "Abbruch")) << message;
            }
            for (const auto& message : host.messages)
                EXPECT_TRUE(text::contains(entry.text, firstLine(message)))
                    << "unexpected message: " << message;
        }
    }
    EXPECT_GT(examples, 0);
}

} // namespace
} // namespace quandril::test
