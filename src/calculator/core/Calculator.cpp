/*
 * Runs the pocket calculator's logic apart from its window. open() saves the interpreter's
 * variables and decimal places and clears the variables; close() puts both back and keeps the
 * trimmed input line as the result. press() dispatches a key through a table of member functions,
 * and typed text goes through insert(), which first clears a fully selected line. evaluate() tries
 * the named commands, then an assignment when the line contains "=", then a plain formula; every
 * result passes through show(), which selects it so the next keystroke replaces it.
 */
#include "calculator/core/Calculator.h"

#include "calculator/core/CalculatorCommands.h"
#include "script/NumberFormat.h"
#include "script/TextUtil.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace quandril {

namespace {

const std::string AssignmentFailed = " Fehler";
constexpr int VariableCount = 26;
constexpr int DefaultDecimalPlaces = 2;

// A reply to the decimal places box: an integer 0..14, anything else 2.
int decimalPlacesFrom(const std::string& reply) {
    const std::string digits = text::trim(reply);
    // More than two digits falls back at once, which also keeps stoi in range: "7" gives 7, "15"
    // and "123" give 2.
    if (!text::isDigits(digits) || digits.size() > 2) return DefaultDecimalPlaces;
    const int n = std::stoi(digits);
    return n <= 14 ? n : DefaultDecimalPlaces;
}

bool isSingleLetter(const std::string& s) {
    return s.size() == 1 && VariableStore::isLetter(s[0]);
}

// An empty side of an assignment counts as 0, so "a =" stores 0 in a.
std::string orZero(std::string s) {
    return s.empty() ? "0" : s;
}

} // namespace

Calculator::Calculator(VariableStore& variables, int& decimalPlaces, Host& host)
    : variables_(variables), decimalPlaces_(decimalPlaces), host_(host), evaluator_(variables) {}

void Calculator::open() {
    // A second open is ignored, so the interpreter's saved values are never overwritten with the
    // calculator's own.
    if (open_) return;
    savedVariables_ = variables_;
    savedDecimalPlaces_ = decimalPlaces_;
    variables_.clear();
    changedVariable_ = -1;
    input_ = {};
    open_ = true;
}

void Calculator::close() {
    // Close without open changes nothing; the saved values go back before the result is taken.
    if (!open_) return;
    variables_ = savedVariables_;
    decimalPlaces_ = savedDecimalPlaces_;
    result_ = text::trim(input_.text);
    open_ = false;
}

void Calculator::press(CalculatorKey key) {
    // at() throws for a key missing from the table rather than calling through a null member
    // pointer.
    static const std::map<CalculatorKey, void (Calculator::*)()> Actions = {
        {CalculatorKey::Evaluate, &Calculator::evaluate},
        {CalculatorKey::StoreText, &Calculator::storeText},
        {CalculatorKey::InsertStoredText, &Calculator::insertStoredText},
        {CalculatorKey::DecimalPlaces, &Calculator::askDecimalPlaces},
        {CalculatorKey::ToggleCommands, &Calculator::toggleCommands},
        {CalculatorKey::AddToSum, &Calculator::addToSum},
        {CalculatorKey::ShowCount, &Calculator::showCount},
        {CalculatorKey::ShowSum, &Calculator::showSum},
        {CalculatorKey::ShowSquareSum, &Calculator::showSquareSum},
        {CalculatorKey::DesktopCalculator, &Calculator::startDesktop},
        {CalculatorKey::InsertSqrt, &Calculator::insertSqrt},
        {CalculatorKey::InsertSquare, &Calculator::insertSquare},
    };
    (this->*Actions.at(key))();
}

void Calculator::storeText() {
    // An empty input line keeps the previously stored text.
    if (!input_.text.empty()) storedText_ = input_.text;
}

void Calculator::insertStoredText() {
    insert(storedText_);
}

void Calculator::toggleCommands() {
    commandLabelsVisible_ = !commandLabelsVisible_;
    // Toggling the labels also asks for the decimal places and reshows the input.
    askDecimalPlaces();
}

void Calculator::showCount() {
    show("n = " + std::to_string(runningCount_));
}

void Calculator::showSum() {
    show("x = " + fixed(runningSum_));
}

void Calculator::showSquareSum() {
    show("y = " + fixed(runningSquareSum_));
}

void Calculator::startDesktop() {
    if (!startDesktopCalculator()) host_.showMessage(NotFoundMessage);
    input_.selected = true;
}

// The caret goes between the brackets, ready for the argument.
void Calculator::insertSqrt() {
    insert("sqrt()");
    // The caret lands inside the first "()" of the line: typing "sqrt()" after "2*" gives
    // "2*sqrt()" with the caret at 7.
    input_.caret = input_.text.find("()") + 1;
}

void Calculator::insertSquare() {
    insert("^2");
}

void Calculator::type(std::string_view typed) {
    if (!typed.empty()) insert(typed);
}

void Calculator::setInput(std::string text, std::size_t caret, bool selected) {
    // The caret is clamped against the new text before the text is moved into the input.
    input_.caret = std::min(caret, text.size());
    input_.text = std::move(text);
    input_.selected = selected;
}

void Calculator::clearAll() {
    variables_.clear();
    runningCount_ = 0;
    runningSum_ = runningSquareSum_ = 0.0;
    // Caret 1 sits after the "0", and the line is not selected.
    setInput("0", 1);
}

void Calculator::pickVariableLine(int index) {
    const auto lines = variableList();
    // An index outside the 26 lines does nothing.
    if (index < 0 || index >= static_cast<int>(lines.size())) return;
    // For " a = 1.50" the first five characters " a = " trim to "a =", so the line becomes "a = "
    // with the caret at its end.
    setInput(text::trim(lines[index].substr(0, 5)) + " ", 0);
    input_.caret = input_.text.size();
}

std::vector<std::string> Calculator::variableList() const {
    std::vector<std::string> lines;
    // Variables are read 1-based, letter 'a' at index 1, so list line i-1 belongs to index i,
    // matching changedVariable_.
    for (int i = 1; i <= VariableCount; ++i)
        lines.push_back(" " + std::string(1, static_cast<char>('a' + i - 1)) + " = " +
                        fixed(variables_[i]));
    return lines;
}

void Calculator::insert(std::string_view piece) {
    // A fully selected line is replaced, not extended.
    if (input_.selected) {
        input_.text.clear();
        input_.caret = 0;
    }
    input_.text.insert(input_.caret, piece);
    input_.caret += piece.size();
    input_.selected = false;
}

// The whole new text is selected, so the next keystroke replaces it.
void Calculator::show(std::string text) {
    input_.text = std::move(text);
    input_.caret = input_.text.size();
    input_.selected = true;
}

// Running sums may overflow; every other value shown is finite.
std::string Calculator::compact(double value) const {
    // compact writes the trimmed number format for results, fixed the full decimal places for
    // lists and sums.
    return std::isfinite(value) ? FormatNumberTrimmed(value, decimalPlaces_) : ErrorText;
}

std::string Calculator::fixed(double value) const {
    return std::isfinite(value) ? FormatNumber(value, decimalPlaces_) : ErrorText;
}

void Calculator::evaluate() {
    std::string line = text::trim(input_.text);
    if (line.empty()) return;
    // The whole line is lowercased before the command names are searched, so "PFZ(12)" also
    // selects pfz.
    text::replaceAll(line, "^^", "^");
    line = text::lower(line);
    // "3,5" is a decimal comma, unless the comma separates kom's arguments.
    if (std::count(line.begin(), line.end(), ',') == 1 && !text::contains(line, "kom"))
        std::replace(line.begin(), line.end(), ',', '.');

    const CalculatorContext context{variables_, evaluator_, decimalPlaces_, host_};
    if (auto output = RunCalculatorCommand(context, line)) {
        show(*output);
    } else if (text::contains(line, "=")) {
        assign(line);
    } else {
        const EvalResult r = evaluator_.Evaluate(line);
        show(r.ok() ? compact(r.value) : ErrorText);
    }
}

// "a = 5" and "5 = a" both store 5 in a; the value is kept unrounded.
void Calculator::assign(const std::string& text) {
    const auto equals = text.find('=');
    const std::string left = orZero(text::trim(text.substr(0, equals)));
    const std::string right = orZero(text::trim(text.substr(equals + 1)));
    // Tries the name on one side and the formula on the other: "5 = a" fails store("5","a") since
    // "5" is no letter, then store("a","5") sets a to 5.
    auto store = [&](const std::string& name, const std::string& formula) {
        if (!isSingleLetter(name)) return false;
        const EvalResult r = evaluator_.Evaluate(formula);
        if (!r.ok() || !std::isfinite(r.value)) return false;
        variables_.of(name[0]) = r.value;
        // The list line of the letter, matching variableList's order.
        changedVariable_ = VariableStore::indexOf(name[0]) - 1;
        show(compact(r.value));
        return true;
    };
    if (!store(left, right) && !store(right, left)) show(AssignmentFailed);
}

void Calculator::askDecimalPlaces() {
    const auto reply = host_.inputBox(" Dezimalstellen (0...14) ",
                                      "gültig nur für den aktuellen Aufruf des Rechners",
                                      std::to_string(decimalPlaces_));
    // Cancelling the box keeps the current decimal places.
    if (reply) decimalPlaces_ = decimalPlacesFrom(*reply);
    double value;
    // A plain number on the input line is reshown with the new places; anything else is only
    // selected.
    if (text::readPlainNumber(text::trim(input_.text), value) && std::isfinite(value))
        show(fixed(value));
    else
        input_.selected = true;
}

void Calculator::addToSum() {
    double x;
    // A non-number shows the error text and leaves the count and both sums unchanged.
    if (!text::readPlainNumber(text::trim(input_.text), x) || !std::isfinite(x)) {
        show(ErrorText);
        return;
    }
    ++runningCount_;
    runningSum_ += x;
    runningSquareSum_ += x * x;
    // Selected so the next number typed replaces the one just added.
    input_.selected = true;
}

} // namespace quandril
