/*
 * Replays a calculator session line by line against a Calculator wired to SessionHost. Each line
 * is a button from Buttons, a key from Keys, a refused unknown <...> key, or text that is typed
 * and evaluated; the input line is printed after each. A key marked asks takes the following
 * session line, which SessionHost hands to the next inputBox through reply.
 */
#include "run/CalculatorSession.h"

#include "calculator/core/Calculator.h"
#include "run/BatchHost.h"
#include "script/TextBuffer.h"

#include <map>
#include <ostream>

namespace quandril {

namespace {

// Messages as for scripts; the decimal places box takes the session's next
// line, "<ESC>" cancels it.
class SessionHost : public BatchHost {
public:
    // The base gets an empty answers queue, so every dialog except inputBox goes unanswered and
    // falls under the unanswered-questions guard.
    explicit SessionHost(std::ostream& err) : BatchHost({}, err, &noText_), err_(err) {}

    std::optional<std::string> inputBox(const std::string&, const std::string& prompt,
                                        const std::string& prefilled) override {
        err_ << "ask: " << prompt << '\n';
        // The reply is used once and cleared, so a later box with no paired session line falls
        // back to the prefilled text.
        std::optional<std::string> answer = std::move(reply);
        reply.reset();
        // A missing reply compares unequal to "<ESC>" and ends up as the prefilled text.
        if (answer == "<ESC>") return std::nullopt;
        return answer ? answer : prefilled;
    }

    std::optional<std::string> reply;

private:
    // A calculator session has no script, so the answers guard names no line of one.
    inline static const VectorTextBuffer noText_{};
    // Kept here because BatchHost's own stream reference is private.
    std::ostream& err_;
};

struct KeyAction {
    CalculatorKey key;
    bool asks; // takes the next line as its answer
};

const std::map<std::string, KeyAction> Keys = {
    {"<F1>", {CalculatorKey::Evaluate, false}},
    {"<F3>", {CalculatorKey::StoreText, false}},
    {"<F4>", {CalculatorKey::InsertStoredText, false}},
    {"<F6>", {CalculatorKey::DecimalPlaces, true}},
    {"<Shift F6>", {CalculatorKey::ToggleCommands, true}},
    {"<F8>", {CalculatorKey::AddToSum, false}},
    {"<F9>", {CalculatorKey::ShowCount, false}},
    {"<Shift F9>", {CalculatorKey::ShowSum, false}},
    {"<Ctrl F9>", {CalculatorKey::ShowSquareSum, false}},
    {"<F10>", {CalculatorKey::DesktopCalculator, false}},
    {"<F11>", {CalculatorKey::InsertSqrt, false}},
    {"<F12>", {CalculatorKey::InsertSquare, false}},
};

using Button = void (*)(Calculator&);

const std::string CloseButton = "<Schließen>";
const std::string OpenButton = "<Öffnen>";

const std::map<std::string, Button> Buttons = {
    {"<Löschen>", [](Calculator& c) { c.clearAll(); }},
    {"<Variable/Hilfe>", [](Calculator& c) { c.toggleVariableList(); }},
    {CloseButton, [](Calculator& c) { c.close(); }},
    {OpenButton, [](Calculator& c) { c.open(); }},
};

// A line such as "<F13>" counts as a key and is refused; "<>" and other lines shorter than three
// characters are typed as text.
bool isKeyLine(const std::string& line) {
    return line.size() > 2 && line.front() == '<' && line.back() == '>';
}

} // namespace

int RunCalculatorSession(const std::string& session, std::ostream& out, std::ostream& err) {
    SessionHost host(err);
    VariableStore variables;
    int decimalPlaces = 2;
    Calculator calculator(variables, decimalPlaces, host);
    calculator.open();

    const auto lines = VectorTextBuffer::splitLines(session);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        auto refuse = [&](const std::string& why) {
            err << "quandril-run: line " << i + 1 << ": " << why << '\n';
            return 2;
        };
        // While closed, only the <Öffnen> line is taken; any other line stops the session with
        // status 2.
        if (!calculator.isOpen() && line != OpenButton) return refuse("the calculator is closed");
        if (auto button = Buttons.find(line); button != Buttons.end()) {
            button->second(calculator);
        } else if (auto key = Keys.find(line); key != Keys.end()) {
            // ++i consumes the answer line so it is not typed as well; on the last line no reply
            // is set and the box keeps its prefilled value.
            if (key->second.asks && i + 1 < lines.size()) host.reply = lines[++i];
            calculator.press(key->second.key);
        } else if (isKeyLine(line)) {
            return refuse("unknown key " + line);
        } else {
            calculator.type(line);
            calculator.press(CalculatorKey::Evaluate);
        }
        out << calculator.input().text << '\n';
        // The result follows the input line only after the close button.
        if (line == CloseButton) out << "CalculatorResult: " << calculator.result() << '\n';
    }
    return 0;
}

} // namespace quandril
