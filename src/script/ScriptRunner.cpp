// The script runner: executes the lines from the caret down to "end.",
// recognising the control statements itself and handing every line to
// ExecuteLine, so result lines that a command inserts run next.
#include "graphics/GraphicsWindow.h"
#include "script/Interpreter.h"
#include "script/NumberFormat.h"
#include "script/ScriptRun.h"
#include "script/StatementKeywords.h"
#include "script/TextUtil.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

namespace quandril {

namespace {

struct Statement {
    std::string_view keyword;
    StatementHandler handler;
    int variant = 0;
};

// Tested in this order on the first 8 characters of a line; several may fire.
constexpr Statement Statements[] = {
    {"compress", statementCompress},
    {"pause", statementPause},
    {"select", statementSelect},
    {"invar", statementInvar},
    {"input2", statementInput, 2},
    {"input3", statementInput, 3},
    {"intex1", statementIntex, 1},
    {"intex2", statementIntex, 2},
    {"setfun1", statementSetfun, 1},
    {"setfun2", statementSetfun, 2},
    {"setfun3", statementSetfun, 3},
    {"setfun4", statementSetfun, 4},
    {"setfun5", statementSetfun, 5},
    {"stofun1", statementStofun, 1},
    {"stofun2", statementStofun, 2},
    {"getfun1", statementGetfun, 1},
    {"getfun2", statementGetfun, 2},
    {"zufun0", statementZufun, 0},
    {"zufun1", statementZufun, 1},
    {"zufun2", statementZufun, 2},
    {"fun1q", statementFun1, Fun1Square},
    {"fun1x", statementFun1, Fun1TimesX},
    {"fun1m", statementFun1, Fun1TimesXSquare},
    {"fun1bo", statementFun1, Fun1Arc},
    {"fun1bx", statementFun1, Fun1ArcX},
    {"fun1by", statementFun1, Fun1ArcY},
    {"ifle", statementCondition, LessOrEqual},
    {"ifls", statementCondition, Less},
    {"ifge", statementCondition, GreaterOrEqual},
    {"ifgr", statementCondition, Greater},
    {"ifeq", statementCondition, Equal},
    {"ifne", statementCondition, NotEqual},
    {"ifrep", statementIfrep},
    {"setrep", statementSetRepeat, 1},
    {"delrep", statementSetRepeat, 0},
    {"iferror", statementIferror},
    {"seterror", statementSetError, 1},
    {"delerror", statementSetError, 0},
    {"goto", statementGoto},
    {"exit", statementExit},
    {"wait", statementWait},
};

constexpr std::size_t MaxPageMarkers = 100;

// The text after the first "(" without the line's last character.
std::string statementArgument(std::string_view line) {
    const auto open = line.find('(');
    if (open == std::string_view::npos || open + 2 > line.size()) return {};
    return std::string(line.substr(open + 1, line.size() - open - 2));
}

void startRun(Interpreter& in, ScriptRun& run) {
    auto& state = in.script;
    in.text.reindex();
    const auto& markers = in.text.pageMarkerLines();
    state.pageTable.assign(markers.begin(),
                           markers.begin() + std::min(markers.size(), MaxPageMarkers));
    in.drawing.pageBackLabel = !state.pageTable.empty();
    state.abortFlag = false;
    state.emptyAnswerFlag = false;
    state.stepLimitReached = false;
    in.errorFlag = false;
    in.decimalPlaces = 2;
    in.scriptRunning = true;
    ResetDrawingForScript(in);
    state.startLine = in.text.caretLine();
    state.startColumn = in.text.caretColumn();
    run.line = state.startLine;
    in.ClearStores();
    in.host.discardPendingInput();
}

bool escapeRequested(Interpreter& in, const ScriptRun& run) {
    const long long limit = in.script.stepLimit;
    in.script.stepLimitReached = limit >= 0 && run.steps >= limit;
    return in.script.stepLimitReached || in.host.keyHeld(HeldKey::Esc);
}

constexpr std::size_t HeadLength = 8;

char lowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isEnd(std::string_view line) {
    constexpr std::string_view End = "end.";
    if (line.size() != End.size()) return false;
    for (std::size_t i = 0; i < End.size(); ++i)
        if (lowerCase(line[i]) != End[i]) return false;
    return true;
}

// The statements whose keyword stands in the first 8 characters of the line,
// as bits in table order, found in one pass: at each position only the
// keywords beginning with that letter are compared.
class StatementFinder {
public:
    StatementFinder() {
        for (std::size_t k = 0; k < std::size(Statements); ++k) {
            auto& list = byFirstLetter_[static_cast<unsigned char>(Statements[k].keyword[0])];
            list.indices[list.count++] = static_cast<std::uint8_t>(k);
        }
    }

    std::uint64_t find(std::string_view line) const {
        char head[HeadLength];
        const std::size_t n = std::min(line.size(), HeadLength);
        for (std::size_t i = 0; i < n; ++i)
            head[i] = lowerCase(line[i]);
        std::uint64_t found = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const Candidates& list = byFirstLetter_[static_cast<unsigned char>(head[i])];
            for (int c = 0; c < list.count; ++c) {
                const std::size_t k = list.indices[c];
                if (standsAt(head, n, i, Statements[k].keyword)) found |= std::uint64_t{1} << k;
            }
        }
        return found;
    }

private:
    struct Candidates {
        std::uint8_t count = 0;
        std::uint8_t indices[16];
    };

    static bool standsAt(const char* head, std::size_t n, std::size_t i, std::string_view word) {
        if (word.size() > n - i) return false;
        for (std::size_t j = 1; j < word.size(); ++j)
            if (head[i + j] != word[j]) return false;
        return true;
    }

    Candidates byFirstLetter_[256];
};

static_assert(std::size(Statements) <= 64, "one bit per statement");

void executeStatements(ScriptRun& run, std::string_view line) {
    static const StatementFinder finder;
    const std::uint64_t found = finder.find(line);
    if (found == 0) return;
    const std::string arg = statementArgument(line);
    for (std::uint64_t rest = found; rest != 0; rest &= rest - 1) {
        const auto k = static_cast<std::size_t>(std::countr_zero(rest));
        Statements[k].handler(run, arg, Statements[k].variant);
        if (run.ended || run.in.script.abortFlag) return;
    }
}

} // namespace

const std::vector<std::string_view>& StatementKeywords() {
    static const std::vector<std::string_view> keywords = [] {
        std::vector<std::string_view> all;
        for (const auto& statement : Statements)
            all.push_back(statement.keyword);
        return all;
    }();
    return keywords;
}

void ScriptRun::finish(int caretLine) {
    in.scriptRunning = false;
    in.errorFlag = false;
    in.text.setCaret(caretLine, 0);
    ended = true;
}

void ScriptRun::cancel() {
    ClearPicture(in);
    in.ClearStores();
    in.script.abortFlag = true;
}

bool Interpreter::PageBackLabel() {
    if (scriptRunning) drawing.pageBackLabel = !text.pageMarkerLines().empty();
    return drawing.pageBackLabel;
}

void Interpreter::RunScript() {
    ScriptRun run(*this);
    startRun(*this, run);
    std::string line; // the current line, trimmed; its storage serves every step
    while (scriptRunning && text.hasLine(run.line)) {
        if (escapeRequested(*this, run)) {
            host.processEvents();
            break;
        }
        ++run.steps;
        text::trimInto(text.lineText(run.line), line);
        if (isEnd(line)) {
            run.finish(run.line);
            break;
        }
        run.skipLine = false;
        const int stepLine = run.line;
        const auto revision = text.revision();
        try {
            executeStatements(run, line);
        } catch (const FloatingPointFault&) {
            errorFlag = true;
            host.lineFailed(run.line + 1, line);
        }
        if (run.ended || script.abortFlag) break;
        if (script.emptyAnswerFlag) {
            host.showRunnerMessage("Abbruch: Fehler 1");
            break;
        }
        // seterror(1) is no failure; only what the line itself raises is named.
        const unsigned raisedBefore = errorFlag.raised();
        if (!run.skipLine) {
            // A jump or a changed text makes the line to execute another one.
            if (run.line == stepLine && text.revision() == revision)
                ExecuteLine(run.line, line);
            else
                ExecuteLine(run.line, text::trim(text.lineText(run.line)));
        }
        // A plot raises the flag at undefined samples and clears it when it
        // draws on; only a flag that is still on after the line counts.
        if (errorFlag && errorFlag.raised() != raisedBefore) host.lineFailed(run.line + 1, line);
        ++run.line;
        if (text.hasLine(run.line)) text.setCaret(run.line, 0);
    }
    // However the run ended, the next run and the next F1 start with both flags off.
    scriptRunning = false;
    errorFlag = false;
}

} // namespace quandril
