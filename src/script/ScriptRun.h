#pragma once
#include <string>

namespace quandril {

class Interpreter;

// One run of a script: the current line and how the statement on it ended.
struct ScriptRun {
    explicit ScriptRun(Interpreter& interpreter) : in(interpreter) {}

    Interpreter& in;
    int line = 0;          // the current line; a jump changes it
    long long steps = 0;   // lines executed so far
    bool ended = false;    // the run ends now, the line is not executed
    bool skipLine = false; // the statement was wait: the line is not executed

    // Ends the run normally: both flags off, the caret at column 1 of caretLine.
    void finish(int caretLine);
    // Ends the run after Esc in a prompt: picture and stores cleared.
    void cancel();
    // Moves to the target line; the runner executes it next and goes on after it.
    void jumpTo(int target) { line = target; }
};

// A statement's handler gets the run, the argument (the text after the first
// "(" of the trimmed line, without the line's last character) and the
// variant the table gives it (the 1 of setfun1, the comparison of ifle, ...).
using StatementHandler = void (*)(ScriptRun& run, const std::string& arg, int variant);

// Flow: jumps, flags, waits.
void statementCompress(ScriptRun& run, const std::string& arg, int variant);
void statementCondition(ScriptRun& run, const std::string& arg, int comparison);
void statementIfrep(ScriptRun& run, const std::string& arg, int variant);
void statementSetRepeat(ScriptRun& run, const std::string& arg, int on);
void statementIferror(ScriptRun& run, const std::string& arg, int variant);
void statementSetError(ScriptRun& run, const std::string& arg, int on);
void statementGoto(ScriptRun& run, const std::string& arg, int variant);
void statementExit(ScriptRun& run, const std::string& arg, int variant);
void statementWait(ScriptRun& run, const std::string& arg, int variant);

// Text variables.
void statementSetfun(ScriptRun& run, const std::string& arg, int which);
void statementStofun(ScriptRun& run, const std::string& arg, int which);
void statementGetfun(ScriptRun& run, const std::string& arg, int which);
void statementZufun(ScriptRun& run, const std::string& arg, int which);
void statementFun1(ScriptRun& run, const std::string& arg, int form);

// Dialogs.
void statementPause(ScriptRun& run, const std::string& arg, int variant);
void statementSelect(ScriptRun& run, const std::string& arg, int variant);
void statementInvar(ScriptRun& run, const std::string& arg, int variant);
void statementInput(ScriptRun& run, const std::string& arg, int dimensions);
void statementIntex(ScriptRun& run, const std::string& arg, int which);

// Comparisons of the condition statements, in the order of their keywords.
enum Comparison { LessOrEqual, Less, GreaterOrEqual, Greater, Equal, NotEqual };
// The forms of fun1q, fun1x, fun1m, fun1bo, fun1bx, fun1by.
enum Fun1Form { Fun1Square, Fun1TimesX, Fun1TimesXSquare, Fun1Arc, Fun1ArcX, Fun1ArcY };

// Page back (F2 in a pause): to the page marker before the current page.
void pageBack(ScriptRun& run);

} // namespace quandril
