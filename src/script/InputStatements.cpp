// The statements that talk to the user: pause, select, invar, input2,
// input3, intex1 and intex2.
#include "graphics/GraphicsWindow.h"
#include "script/ArgumentReaders.h"
#include "script/Interpreter.h"
#include "script/NumberFormat.h"
#include "script/ScriptRun.h"
#include "script/SubstituteValues.h"
#include "script/TextUtil.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace quandril {

namespace {

// Runs the script statements that stop for the user: a message, a numbered choice, a grid of
// numbers or point coordinates, or a formula prompt. Each statement asks the Host, then reads the
// held keys at once through heldKeys. Esc aborts or cancels the run, and handleDialogKeys acts on
// F5 and F7. The grid statements loop in askGrid, showing WrongInput after each rejected answer,
// and their accept lambdas write variables or points only when the whole answer is valid.
const std::string WrongInput = "Falsche Eingabe";

// The keys held when a dialog closed, read at once because the next dialog
// changes them.
struct DialogKeys {
    bool esc = false, f2 = false, f5 = false, f7 = false;
};

DialogKeys heldKeys(Host& host) {
    return {host.keyHeld(HeldKey::Esc), host.keyHeld(HeldKey::F2), host.keyHeld(HeldKey::F5),
            host.keyHeld(HeldKey::F7)};
}

// F5 prints (or saves) the picture, F7 opens the calculator.
void handleDialogKeys(Interpreter& in, const DialogKeys& keys) {
    Host& host = in.host;
    if (keys.f5 && host.graphicsVisible()) {
        if (in.drawing.saveInsteadOfPrint) {
            host.savePicture();
        } else {
            // Incremented first, so each printout's caption carries the new count.
            ++in.drawing.printCounter;
            host.printPicture("Grafik " + std::to_string(in.drawing.printCounter));
        }
    }
    // While the library is open, F7 is ignored entirely, message included.
    if (keys.f7 && !host.libraryOpen()) {
        host.openCalculator();
        host.showMessage("Weiter");
    }
}

std::string dropLeadingQuote(std::string s) {
    if (!s.empty() && s[0] == '"') s.erase(0, 1);
    return s;
}

// The plain numbers of an answer, or nothing when any item is none.
std::optional<std::vector<double>> answerNumbers(const std::string& answer) {
    // A blank answer is refused rather than read as zero items, and one unreadable item refuses
    // the whole answer.
    if (text::trim(answer).empty()) return std::nullopt;
    std::vector<double> numbers;
    for (const auto& item : SplitItems(answer)) {
        double v;
        if (!text::readPlainNumber(item, v)) return std::nullopt;
        numbers.push_back(v);
    }
    return numbers;
}

// The usual multiples of pi may be typed as such.
std::string replacePiForms(std::string answer) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> Forms = {{
        {"2*PI", "6.2832"},
        {"PI/1", "3.1416"},
        {"PI/2", "1.5708"},
        {"PI/3", "1.0472"},
        {"PI/4", "0.7854"},
        {"PI/6", "0.5236"},
    }};
    for (const auto& [form, value] : Forms) {
        // Searching an upper-case copy makes the match case-insensitive. Both strings get the same
        // replacement, so their positions stay aligned, and the search resumes after the inserted
        // value. Example: "pi/2,1" becomes "1.5708,1".
        std::string upperAnswer = text::upper(answer);
        for (auto pos = upperAnswer.find(form); pos != std::string::npos;
             pos = upperAnswer.find(form, pos + value.size())) {
            answer.replace(pos, form.size(), value);
            upperAnswer.replace(pos, form.size(), value);
        }
    }
    return answer;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& part : parts)
        out += (out.empty() ? "" : ",") + part;
    return out;
}

// Asks until the answer is accepted and gives the keys held then; nothing
// after Esc, which cancels the run.
template <typename Accept>
std::optional<DialogKeys> askGrid(ScriptRun& run, const InputRequest& request, Accept&& accept) {
    Host& host = run.in.host;
    for (;;) {
        // Each round passes the unchanged request, so the initial values are those from before the
        // first attempt.
        const std::string answer = host.inputGrid(request);
        const DialogKeys keys = heldKeys(host);
        // Esc is checked before the answer is accepted, so a cancelled grid never writes a
        // variable.
        if (keys.esc) {
            run.cancel();
            return std::nullopt;
        }
        if (accept(answer)) return keys;
        host.showRunnerMessage(WrongInput);
    }
}

} // namespace

void statementPause(ScriptRun& run, const std::string& arg, int) {
    Interpreter& in = run.in;
    std::string message = arg;
    text::replaceAll(message, "&", "\n");
    in.host.showRunnerMessage(SubstituteValues(in, message));
    const DialogKeys keys = heldKeys(in.host);
    // Keys are acted on before the Esc check, so F5 still prints when Esc is held too.
    handleDialogKeys(in, keys);
    if (keys.esc) {
        in.script.abortFlag = true;
        return;
    }
    if (keys.f2 && in.PageBackLabel()) pageBack(run);
}

void statementSelect(ScriptRun& run, const std::string& arg, int) {
    Interpreter& in = run.in;
    const auto colon = arg.find(':');
    // The comma is searched only after the colon, so the prompt may contain commas. Without a
    // colon, comma stays npos and the line is an error.
    const auto comma = colon == std::string::npos ? colon : arg.find(',', colon);
    // Without ":" and "," the selection could never be stored.
    if (comma == std::string::npos) {
        in.ReportError();
        return;
    }
    const std::string name = text::trim(arg.substr(colon + 1, comma - colon - 1));
    const std::string countText = text::trim(arg.substr(comma + 1));
    if (name.empty() || !VariableStore::isLetter(name[0]) || !text::isDigits(countText)) {
        in.ReportError();
        return;
    }
    const auto digits = countText.find_first_not_of('0');
    const std::string significant = digits == std::string::npos ? "0" : countText.substr(digits);
    // Leading zeros are dropped first; a single digit from 2 to 9 is the count, and anything else
    // gives 1. For example, "03" gives 3, while "10", "1" and "0" give 1.
    const int count = significant.size() == 1 && significant[0] >= '2' ? significant[0] - '0' : 1;
    const int chosen = in.host.selectNumber(arg.substr(0, colon), count);
    const DialogKeys keys = heldKeys(in.host);
    if (chosen < 0 || keys.esc) {
        in.script.abortFlag = true;
        return;
    }
    in.variables.of(name[0]) = chosen;
    if (chosen == 0 && count > 1) ClearPicture(in);
    handleDialogKeys(in, keys);
}

void statementInvar(ScriptRun& run, const std::string& arg, int) {
    Interpreter& in = run.in;
    const auto colon = arg.find(':');
    const std::string prompt = colon == std::string::npos ? arg : arg.substr(0, colon);
    // Without a colon, the whole argument serves both as the prompt and as the name list.
    std::vector<std::string> names =
        SplitItems(colon == std::string::npos ? arg : arg.substr(colon + 1));
    // An empty name could never be answered.
    for (const auto& name : names) {
        // Only the first character of each name is checked and used, so "ab" stands for variable
        // a.
        if (name.empty() || !VariableStore::isLetter(name[0])) {
            in.ReportError();
            return;
        }
    }
    std::vector<std::string> defaults;
    for (const auto& name : names)
        defaults.push_back(ShownValue(in, in.variables.of(name[0])));

    InputRequest request;
    request.kind = 1;
    request.cellCount = static_cast<int>(names.size());
    request.names = joined(names);
    request.prompt = dropLeadingQuote(prompt) + ": ";
    request.initialValues = joined(defaults);
    // A "?" anywhere in the argument allows the calculator in the grid.
    request.calculatorAllowed = text::contains(arg, "?");

    auto accept = [&](const std::string& answer) {
        const auto numbers = answerNumbers(replacePiForms(answer));
        // The count must match exactly, and variables are written only after every item has been
        // read, so a rejected answer changes none of them.
        if (!numbers || numbers->size() != names.size()) return false;
        for (std::size_t i = 0; i < names.size(); ++i)
            in.variables.of(names[i][0]) = (*numbers)[i];
        return true;
    };
    if (auto keys = askGrid(run, request, accept)) handleDialogKeys(in, *keys);
}

void statementInput(ScriptRun& run, const std::string& arg, int dimensions) {
    Interpreter& in = run.in;
    // Upper-casing first means a lower-case point name is read as its capital.
    const std::string name = dropLeadingQuote(text::trim(text::upper(arg)));
    if (name.empty() || !PointStore::isPointName(name[0])) {
        in.ReportError();
        return;
    }
    const char letter = name[0];
    const bool space = dimensions == 3;
    auto coordinate = [&](double v) { return FormatNumberTrimmed(v, in.decimalPlaces); };
    const auto& plane = in.points.plane(letter);
    const auto& spacePoint = in.points.space(letter);

    InputRequest request;
    request.kind = dimensions;
    request.cellCount = dimensions;
    request.names = std::string(1, letter);
    request.prompt = "Koordinaten von Punkt (Vektor) " + request.names;
    request.initialValues =
        space
            ? joined({coordinate(spacePoint.x), coordinate(spacePoint.y), coordinate(spacePoint.z)})
            : joined({coordinate(plane.x), coordinate(plane.y)});

    auto accept = [&](std::string answer) {
        // Slashes separate coordinates like commas, so "1/2" is the point (1, 2) rather than a
        // fraction.
        text::replaceAll(answer, "/", ",");
        const auto v = answerNumbers(answer);
        if (!v || static_cast<int>(v->size()) != dimensions) return false;
        // Storing a point also switches mode3D to match its dimension.
        if (space) {
            in.points.space(letter) = {(*v)[0], (*v)[1], (*v)[2]};
            in.mode3D = true;
        } else {
            in.points.plane(letter) = {(*v)[0], (*v)[1]};
            in.mode3D = false;
            if (in.host.graphicsVisible()) MarkPlanePoint(in, letter);
        }
        return true;
    };
    // The returned keys are discarded, so F5 and F7 held while this grid closes are not acted on.
    askGrid(run, request, accept);
}

void statementIntex(ScriptRun& run, const std::string& arg, int which) {
    Interpreter& in = run.in;
    std::string& variable = which == 1 ? in.script.funtex1 : in.script.funtex2;
    std::string& last = which == 1 ? in.script.lastIntex1 : in.script.lastIntex2;
    const std::string answer = in.host.promptText(arg.empty() ? "Formel" : arg, variable);
    // Esc is read after the prompt closes and cancels the run before the formula changes.
    if (in.host.keyHeld(HeldKey::Esc)) {
        run.cancel();
        return;
    }
    const std::string trimmed = text::trim(answer);
    // A blank answer sets emptyAnswerFlag and keeps the formula. "w" restores the last typed
    // formula and sets repeatFlag. Any other answer is stored untrimmed as both the current and
    // the last formula and clears repeatFlag.
    if (trimmed.empty()) {
        in.script.emptyAnswerFlag = true;
    } else if (trimmed == "w") {
        variable = last;
        in.script.repeatFlag = true;
    } else {
        variable = answer;
        last = answer;
        in.script.repeatFlag = false;
    }
}

} // namespace quandril
