/*
 * Executes one editor line at a time. The line loses its "//" comment and is reduced to an
 * upper-case working form without blanks. That form is then tried, in this order, as a
 * three-character command, a point definition, an assignment and a formula. Commands go through
 * the command table under a wait cursor, and their line is rewritten afterwards; the other kinds
 * store values in the variable or point store and may rewrite the line with its result. Faults
 * thrown during evaluation only set the error flag, and scriptRunning decides whether an error
 * appears as a host message or stays silent for the script runner.
 */
#include "script/Interpreter.h"

#include "graphics/GraphicsWindow.h"
#include "script/ArgumentReaders.h"
#include "script/NumberFormat.h"
#include "script/TextUtil.h"
#include "script/UpperVectorState.h"

#include <algorithm>

namespace quandril {

namespace {

// Prefix of every inserted result line, so results stand indented below their command.
const std::string ResultIndent = "    ";

// Cuts before the second "=" and trims, so a rewritten line never piles up old values.
std::string_view cutBeforeSecondEquals(std::string_view s) {
    // Example: "a = b+1 = 3.00" gives "a = b+1"; a text with one "=" or none comes back unchanged
    // and untrimmed.
    auto first = s.find('=');
    if (first == std::string_view::npos) return s;
    auto second = s.find('=', first + 1);
    if (second == std::string_view::npos) return s;
    return text::trimmed(s.substr(0, second));
}

std::string_view cutComment(std::string_view s) {
    // With no "//", find gives npos and substr keeps the whole line.
    return s.substr(0, s.find("//"));
}

// The working form: upper case without blanks, made in one pass.
std::string workingForm(std::string_view source) {
    std::string work;
    work.reserve(source.size());
    for (char c : source) {
        if (c == ' ') continue;
        // Only spaces are dropped (tabs stay), and only ASCII a-z are shifted; every other byte
        // passes unchanged.
        work += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return work;
}

std::string rightTrim(const std::string& s) {
    auto end = s.find_last_not_of(" \t\r\n");
    // A line of nothing but whitespace gives the empty string.
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

bool isUpperAlnum(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// NAME(...): three letters or digits (so "a = ((1+2)*3)" is an assignment),
// "(" and a closing ")".
bool isCommand(const std::string& work) {
    // The size of at least 5 guarantees room for "ABC()", so work[3] and the three name characters
    // exist.
    return work.size() >= 5 && work[3] == '(' && work.back() == ')' &&
           std::all_of(work.begin(), work.begin() + 3, isUpperAlnum);
}

// "=S(" at the front of a point result line.
bool startsWithPointResult(const std::string& w) {
    // Matches "=A(" as it appears after blanks are removed from "= A(1,2)".
    return w.size() >= 3 && w[0] == '=' && VariableStore::isLetter(w[1]) && w[2] == '(';
}

} // namespace

Interpreter::Interpreter(TextBuffer& textBuffer, Host& hostRef, Canvas& canvasRef)
    : text(textBuffer), host(hostRef), canvas(canvasRef), evaluator_(variables) {
    drawing.pixelSize = canvas.width();
    // Fills the table that DispatchCommand looks names up in.
    registerAllCommands(commands_);
}

std::string Interpreter::FormatNumber(double value) const {
    return quandril::FormatNumber(value, decimalPlaces);
}

void Interpreter::ReportError() {
    // During a script run an error only sets the flag, so the run can react to it; outside a run
    // the user sees a message.
    if (scriptRunning)
        errorFlag = true;
    else
        host.showMessage(EvaluationErrorMessage);
}

void Interpreter::InsertResultLine(int commandLine, int k, const std::string& resultText) {
    // k starts at 1 for the first result, so that line lands directly below the command line.
    text.insertLine(commandLine + k, ResultIndent + resultText);
}

void Interpreter::ClearStores() {
    variables.clear();
    points.clear();
}

std::string Interpreter::ShowCaretPosition() const {
    // Caret column and line are zero-based and shown one-based.
    return "Spalte/Zeile: " + std::to_string(text.caretColumn() + 1) + " / " +
           std::to_string(text.caretLine() + 1);
}

void Interpreter::ExecuteF1(int index) {
    scriptRunning = false;
    const std::string line = text.line(index);
    if (text::lower(text::trim(line)) == "compress") {
        Compress(1, false, false);
        return;
    }
    ExecuteLine(index, line);
}

void Interpreter::ExecuteLine(int index, const std::string& lineText) {
    ClearUpperVectorState();
    // Read in place: only a command, which may change the text, needs a copy.
    const std::string_view source = cutComment(text.lineText(index));
    std::string work = workingForm(source);
    // An empty line, or one holding only a comment, does nothing.
    if (work.empty()) return;

    // A point result line "= S(...)" is a point definition, also behind a protecting ".".
    if (startsWithPointResult(work)) work.erase(0, 1);
    // Example: ".= A(1,2)" becomes ".=A(1,2)"; 114 leaves it, 115 drops ".", 116 drops "=",
    // leaving the definition "A(1,2)".
    if (work[0] == '.') work.erase(0, 1);
    if (startsWithPointResult(work)) work.erase(0, 1);
    // A line holding only "." ends here.
    if (work.empty()) return;

    // Commands are tested first, so "ABC(...)" never reaches the point or assignment paths.
    if (isCommand(work)) {
        executeCommand(index, std::string(source), work);
        return;
    }
    try {
        // Each step returns false only when the line does not have its shape, so the order
        // matters: "A(1,2)" is a point, "A=..." an assignment, and any other line with "=" a
        // formula.
        if (executePointDefinition(work)) return;
        if (executeAssignment(index, lineText, work)) return;
        if (executeFormula(index, work)) return;
    } catch (...) {
        // A fault while evaluating only sets the flag, as for commands.
        errorFlag = true;
        return;
    }
    // Reached only when no kind matched.
    if (!scriptRunning) host.showMessage("Auswertungs-Fehler !");
}

void Interpreter::executeCommand(int index, const std::string& source, const std::string& work) {
    const std::string name = work.substr(0, 3);
    // Example: work "PLT(X,Y)" gives name "PLT" and args "X,Y".
    const std::string args = work.substr(4, work.size() - 5);
    const std::string typed = rightTrim(source);
    // rawArgs is taken at the same offsets but from the typed text, keeping its case and blanks; a
    // typed text shorter than 5 gives "".
    const std::string rawArgs = typed.size() >= 5 ? typed.substr(4, typed.size() - 5) : "";

    // Reset before each command; a handler sets it to keep the typed line instead of the
    // blank-free form.
    keepLine = false;
    host.setWaitCursor(true);
    if (!scriptRunning) CleanBelow(index);
    try {
        DispatchCommand(name, args, rawArgs, index);
    } catch (...) {
        // Floating-point faults and other failures of a command only set the flag.
        errorFlag = true;
    }
    // Runs even after a caught fault, because the catch swallows every exception.
    host.setWaitCursor(false);
    // source is a copy, so it still holds the typed text even if the handler changed the buffer.
    text.setLine(index, keepLine ? source : text::removeBlanks(source));
}

void Interpreter::DispatchCommand(const std::string& name, const std::string& args,
                                  const std::string& rawArgs, int line) {
    if (!commands_.isKnown(name)) {
        if (!scriptRunning) ReportError();
        return;
    }
    // Too many items is reported in both modes; ReportError only sets the flag during a run.
    if (CountItems(args) > MaxItems) {
        ReportError();
        return;
    }
    commands_.handler(name)(*this, CommandCall{name, args, rawArgs, line});
}

bool Interpreter::executePointDefinition(const std::string& work) {
    if (work.size() < 2 || !VariableStore::isLetter(work[0]) || work[1] != '(') return false;
    // A malformed point still counts as handled, so it never falls through to the assignment or
    // formula paths.
    if (work.find(',') == std::string::npos || work.back() != ')') {
        if (!scriptRunning) ReportError();
        return true;
    }
    const char name = work[0];
    // Variables are substituted into the text between "(" and the final ")" before it is split
    // into items.
    auto items = SplitItems(SubstituteVariables(work.substr(2, work.size() - 3), variables));
    auto value = [&](const std::string& item) {
        EvalResult r = Evaluate(item);
        // An item that fails to evaluate counts as 0; an overflow still throws from Evaluate and
        // is caught in ExecuteLine.
        return r.ok() ? r.value : 0.0;
    };
    // The number of items picks the store: two give a plane point and 2D mode, three a space point
    // and 3D mode, and any other count is an error.
    if (items.size() == 2) {
        points.plane(name) = {value(items[0]), value(items[1])};
        mode3D = false;
        if (host.graphicsVisible()) MarkPlanePoint(*this, name);
    } else if (items.size() == 3) {
        points.space(name) = {value(items[0]), value(items[1]), value(items[2])};
        mode3D = true;
    } else if (!scriptRunning) {
        ReportError();
    }
    return true;
}

bool Interpreter::executeAssignment(int index, const std::string& lineText,
                                    const std::string& work) {
    if (work.size() < 2 || !VariableStore::isLetter(work[0]) || work[1] != '=') return false;
    std::string right = work.substr(2);
    // Only the text before a second "=" is evaluated, so "A=1+2=3.00" recomputes "1+2" when run
    // again.
    if (auto second = right.find('='); second != std::string::npos) right.erase(second);
    // "A=" falls through to executeFormula, which evaluates "A" and so shows the variable's value.
    if (right.empty()) return false;

    EvalResult r = Evaluate(right);
    if (!r.ok()) {
        if (!scriptRunning) host.showMessage("Auswertungs-Fehler !");
        // On failure the line counts as handled and the variable keeps its old value.
        return true;
    }
    variables.of(work[0]) = r.value;
    // The line stays as typed only when the result code is 1 and the right side is a plain number,
    // such as "a = 5".
    if (!(r.code == 1 && text::isPlainNumber(right))) {
        std::string& rewritten = rewrittenLine_;
        // The typed lineText is used here, not the working form, so blanks survive up to a second
        // "=". Example: "A = B+1" with B=2 and 2 decimals becomes "a = b+1 = 3.00".
        rewritten.assign(cutBeforeSecondEquals(lineText));
        rewritten += " = ";
        rewritten += FormatNumber(r.value);
        // The whole rewritten line, including the user's text, is lower-cased.
        for (char& c : rewritten)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        text.setLine(index, rewritten);
    }
    return true;
}

bool Interpreter::executeFormula(int index, const std::string& work) {
    auto eq = work.find('=');
    // eq == 0 rejects a line that starts with "=" but is not a point result.
    if (eq == std::string::npos || eq == 0) return false;
    // The result is built from the working form, so "2 * 3 =" is rewritten as "2*3 = 6.00" with 2
    // decimals.
    const std::string part = work.substr(0, eq);
    EvalResult r = Evaluate(part);
    if (r.ok())
        text.setLine(index, text::lower(part + " = " + FormatNumber(r.value)));
    else if (!scriptRunning)
        host.showMessage(" Auswertungs-Fehler ");
    // A failed formula also counts as handled; the caller's final message is not shown for it.
    return true;
}

} // namespace quandril
