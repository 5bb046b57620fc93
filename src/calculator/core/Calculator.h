#pragma once
#include "formula/FormulaEvaluator.h"
#include "formula/VariableStore.h"
#include "script/Host.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quandril {

// The actions of the calculator's input line keys.
enum class CalculatorKey {
    Evaluate,          // Enter, F1
    StoreText,         // F3
    InsertStoredText,  // F4
    DecimalPlaces,     // F6
    ToggleCommands,    // Shift F6
    AddToSum,          // F8
    ShowCount,         // F9
    ShowSum,           // Shift F9
    ShowSquareSum,     // Ctrl F9
    DesktopCalculator, // F10
    InsertSqrt,        // F11
    InsertSquare,      // F12
};

// The input line: its text (UTF-8), the caret as a byte offset and whether
// the whole text is selected, so that the next keystroke replaces it.
struct CalculatorInput {
    std::string text;
    std::size_t caret = 0;
    bool selected = false;
};

// The pocket calculator without its window. While it is open the
// interpreter's variables and decimal places are its own; closing puts the
// interpreter's values back, so only CalculatorResult leaves the calculator.
class Calculator {
public:
    inline static const std::string ErrorText = " Fehler ";
    inline static const std::string NotFoundMessage = "Calculator nicht gefunden";

    Calculator(VariableStore& variables, int& decimalPlaces, Host& host);

    void open();
    void close();
    bool isOpen() const { return open_; }

    void press(CalculatorKey key);
    // Typed text: replaces the selection, or goes in at the caret; nothing
    // typed changes nothing.
    void type(std::string_view typed);
    // The input line as the user edited it.
    void setInput(std::string text, std::size_t caret, bool selected = false);
    // "Löschen": variables and running sums to 0, the input line "0".
    void clearAll();
    // "Variable/Hilfe": the variable list covers the help labels or not.
    void toggleVariableList() { variableListVisible_ = !variableListVisible_; }
    // A click on a line of the variable list starts an assignment to it.
    void pickVariableLine(int index);

    // Line i is " a = 1.50" for the i-th variable.
    std::vector<std::string> variableList() const;
    const CalculatorInput& input() const { return input_; }
    bool variableListVisible() const { return variableListVisible_; }
    bool commandLabelsVisible() const { return commandLabelsVisible_; }
    // The list line of the variable the last assignment changed, -1 for none.
    int changedVariable() const { return changedVariable_; }
    // The trimmed input line at the last closing.
    const std::string& result() const { return result_; }

    // Starts the desktop's own calculator (F10); false when none starts.
    std::function<bool()> startDesktopCalculator = [] { return false; };

private:
    void evaluate();
    void storeText();
    void insertStoredText();
    void toggleCommands();
    void showCount();
    void showSum();
    void showSquareSum();
    void startDesktop();
    void insertSqrt();
    void insertSquare();
    void assign(const std::string& text);
    void askDecimalPlaces();
    void addToSum();
    void insert(std::string_view piece);
    void show(std::string text);
    std::string compact(double value) const;
    std::string fixed(double value) const;

    VariableStore& variables_;
    int& decimalPlaces_;
    Host& host_;
    FormulaEvaluator evaluator_;

    bool open_ = false;
    VariableStore savedVariables_;
    int savedDecimalPlaces_ = 2;
    CalculatorInput input_{"0", 1, false};
    std::string storedText_;
    int runningCount_ = 0;
    double runningSum_ = 0.0;
    double runningSquareSum_ = 0.0;
    bool variableListVisible_ = false;
    bool commandLabelsVisible_ = true;
    int changedVariable_ = -1;
    std::string result_;
};

} // namespace quandril
