// The script runner: executes the lines from the caret down to "end.",
// recognising the control statements itself and handing every line to
// ExecuteLine, so result lines that a command inserts run next.
#include "graphics/GraphicsWindow.h"
#include "script/Interpreter.h"
#include "script/NumberFormat.h"
#include "script/ScriptRun.h"
#include "script/TextUtil.h"

#include <string_view>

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

bool hasPageMarker(const std::string& line) {
    return text::contains(text::lower(line), "pag(0)");
}

std::vector<int> buildPageTable(const TextBuffer& text) {
    std::vector<int> table;
    for (int i = 0; i < text.lineCount() && table.size() < MaxPageMarkers; ++i)
        if (hasPageMarker(text.line(i))) table.push_back(i);
    return table;
}

bool textHasPageMarker(const TextBuffer& text) {
    for (int i = 0; i < text.lineCount(); ++i)
        if (hasPageMarker(text.line(i))) return true;
    return false;
}

// The text after the first "(" without the line's last character.
std::string statementArgument(const std::string& line) {
    const auto open = line.find('(');
    if (open == std::string::npos || open + 2 > line.size()) return {};
    return line.substr(open + 1, line.size() - open - 2);
}

void startRun(Interpreter& in, ScriptRun& run) {
    auto& state = in.script;
    state.pageTable = buildPageTable(in.text);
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

void executeStatements(ScriptRun& run, const std::string& line) {
    const std::string head = text::lower(line.substr(0, 8));
    const std::string arg = statementArgument(line);
    for (const auto& statement : Statements) {
        if (!text::contains(head, statement.keyword)) continue;
        statement.handler(run, arg, statement.variant);
        if (run.ended || run.in.script.abortFlag) return;
    }
}

} // namespace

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
    if (scriptRunning) drawing.pageBackLabel = textHasPageMarker(text);
    return drawing.pageBackLabel;
}

void Interpreter::RunScript() {
    ScriptRun run(*this);
    startRun(*this, run);
    while (scriptRunning && text.hasLine(run.line)) {
        if (escapeRequested(*this, run)) {
            host.processEvents();
            break;
        }
        ++run.steps;
        const std::string line = text::trim(text.line(run.line));
        if (text::lower(line) == "end.") {
            run.finish(run.line);
            break;
        }
        run.skipLine = false;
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
        if (!run.skipLine) ExecuteLine(run.line, text::trim(text.line(run.line)));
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
