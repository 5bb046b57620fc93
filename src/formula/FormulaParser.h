#pragma once
#include <cmath>
// The shift-reduce parser over the rewritten formula. Values are computed
// during the reductions; a Recorder sees every reduction that makes a value,
// which is how the compiled programs are captured from the same parse.

#include "formula/FormulaEvaluator.h"
#include "formula/FormulaFunctions.h"
#include "formula/FormulaGrammar.h"
#include "formula/FormulaTokenizer.h"
#include "formula/VariableStore.h"

#include <cstdint>
#include <string_view>

namespace quandril::formula {

inline constexpr int kStackSize = 30;

struct ParseOutcome {
    double value = 0;
    bool syntaxError = false;
    bool stackOverflow = false; // implies syntaxError
    bool mathError = false;
    bool overflow = false; // a sum, difference or product overflowed
    bool usesVariables = false;
};

// Recorder hooks. Slots are parse-stack positions; the result of a reduction
// always lands in the slot of its first symbol. "erred" says whether this very
// step raised the math error.
struct NoRecording {
    void Constant(int /*slot*/, double /*value*/, bool /*erred*/) {}
    void Variable(int /*slot*/, int /*index*/) {}
    void Binary(Operation, int /*slot*/, int /*rightSlot*/, double /*value*/, bool /*erred*/) {}
    void Negate(int /*slot*/, int /*operandSlot*/, double /*value*/) {}
    void Function(std::uint8_t, int /*slot*/, int /*operandSlot*/, double /*value*/,
                  bool /*erred*/) {}
    void Move(int /*slot*/, int /*fromSlot*/) {}
};

// Writes the overflow notice to standard error, never into the editor text.
void ReportStackOverflow();

template <class Recorder> class Parser {
public:
    Parser(std::string_view input, const VariableStore& variables, Recorder& recorder)
        : tokenizer_(input), variables_(variables), recorder_(recorder) {}

    ParseOutcome Run() {
        stack_[0].state = 0;
        top_ = 0;
        NextToken();
        for (;;) {
            const Action action = kActionTable[stack_[top_].state][static_cast<int>(token_.kind)];
            switch (action.kind) {
            case ActionKind::Shift:
                if (!Shift(action.target)) return Fail();
                break;
            case ActionKind::Reduce:
                if (!Reduce(action.target)) return Fail();
                break;
            case ActionKind::Accept:
                outcome_.value = stack_[top_].value;
                return outcome_;
            case ActionKind::Error:
                return Fail();
            }
        }
    }

private:
    struct Entry {
        std::uint8_t state;
        std::uint8_t ref;
        double value;
    };

    void NextToken() { token_ = tokenizer_.Next(outcome_.mathError, outcome_.usesVariables); }

    ParseOutcome Fail() {
        outcome_.syntaxError = true;
        return outcome_;
    }

    bool Shift(std::uint8_t state) {
        if (top_ + 1 == kStackSize) {
            outcome_.stackOverflow = true;
            ReportStackOverflow();
            return false;
        }
        stack_[++top_] = {state, token_.ref, token_.value};
        NextToken();
        return true;
    }

    bool Reduce(int production) {
        const Production& rule = kProductionTable[production];
        const int base = top_ - rule.length + 1;
        double value = stack_[base].value;
        if (!ReductionValue(production, base, value)) return false;
        const std::uint8_t next = kGotoTable[static_cast<int>(rule.lhs)][stack_[base - 1].state];
        if (next == kNoGoto) return false;
        top_ = base;
        stack_[top_] = {next, 0, value};
        return true;
    }

    // The value of the left side; the rules with one symbol pass it through.
    bool ReductionValue(int production, int base, double& value) {
        switch (production) {
        case 1:
            return Binary(Operation::Add, base, value);
        case 2:
            return Binary(Operation::Subtract, base, value);
        case 4:
            return Binary(Operation::Multiply, base, value);
        case 5:
            return Binary(Operation::Divide, base, value);
        case 7:
            return Binary(Operation::Power, base, value);
        case 9:
            value = -stack_[base + 1].value;
            recorder_.Negate(base, base + 1, value);
            return true;
        case 11:
            return false; // v : v has no value in this language
        case 13:
            value = variables_[stack_[base].ref];
            recorder_.Variable(base, stack_[base].ref);
            return true;
        case 14:
            value = stack_[base + 1].value;
            recorder_.Move(base, base + 1);
            return true;
        case 15:
            recorder_.Constant(base, value, stack_[base].ref != 0);
            return true;
        case 16:
            return Function(base, value);
        default:
            return true;
        }
    }

    bool Binary(Operation operation, int base, double& value) {
        bool erred = false;
        const double a = stack_[base].value;
        const double b = stack_[base + 2].value;
        value = ApplyOperation(operation, a, b, erred);
        outcome_.mathError = outcome_.mathError || erred;
        if (operation <= Operation::Multiply && ArithmeticOverflow(a, b, value))
            outcome_.overflow = true;
        recorder_.Binary(operation, base, base + 2, value, erred);
        return true;
    }

    bool Function(int base, double& value) {
        bool erred = false;
        const std::uint8_t function = stack_[base].ref;
        value = ApplyFunction(function, stack_[base + 2].value, erred);
        outcome_.mathError = outcome_.mathError || erred;
        recorder_.Function(function, base, base + 2, value, erred);
        return true;
    }

    Tokenizer tokenizer_;
    const VariableStore& variables_;
    Recorder& recorder_;
    Token token_;
    ParseOutcome outcome_;
    int top_ = 0;
    Entry stack_[kStackSize];
};

// Result codes: 0 syntax error; 1 or 2 without or with variables, plus 4 for a
// math error; tiny results are returned as exactly 0.
// Result codes: 0 syntax error; 1 or 2 without or with variables, plus 4 for a
// math error; tiny results are returned as exactly 0. An overflow in an
// accepted parse is told besides the code.
inline EvalResult ResultOf(const ParseOutcome& outcome) {
    if (outcome.syntaxError) return {0.0, 0};
    const int code = outcome.usesVariables ? 2 : 1;
    // An overflow to infinity or an invalid operation is a math error too.
    if (outcome.mathError || !std::isfinite(outcome.value))
        return {0.0, code + 4, outcome.overflow};
    return {SnapTiny(outcome.value), code, outcome.overflow};
}

// The plain path: parse and compute, nothing recorded.
ParseOutcome ParseFormula(std::string_view input, const VariableStore& variables);

} // namespace quandril::formula
