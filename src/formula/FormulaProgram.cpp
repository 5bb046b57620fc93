#include "formula/FormulaProgram.h"

#include <cmath>

#include "formula/FormulaEvaluator.h"
#include "formula/FormulaFunctions.h"
#include "formula/FormulaMath.h"
#include "formula/FormulaOpcodes.h"
#include "formula/FormulaParser.h"
#include "formula/FormulaText.h"

namespace quandril::formula {

namespace {

enum class Source : std::uint8_t { Stack, Variable, Constant };

struct Operand {
    Source source;
    std::uint8_t index;
    double constant;
};

Mode ModeOf(Source left, Source right) {
    constexpr Mode kModeTable[3][3] = {
        {kSS, kSV, kSC}, // left on the stack
        {kVS, kVV, kVC}, // left a variable
        {kCS, kCV, kSS}, // left a constant (constant-constant never occurs)
    };
    return kModeTable[static_cast<int>(left)][static_cast<int>(right)];
}

// Follows the parse slot by slot: what each stack entry's value is made of,
// and the instructions for the parts that involve variables.
class ProgramRecorder {
public:
    explicit ProgramRecorder(Program& program) : program_(program) { program_.length = 0; }

    void Constant(int slot, double value, bool erred) {
        operands_[slot] = {Source::Constant, 0, value};
        constantError_ = constantError_ || erred;
    }
    void Variable(int slot, int index) {
        operands_[slot] = {Source::Variable, static_cast<std::uint8_t>(index), 0};
    }
    void Move(int slot, int fromSlot) { operands_[slot] = operands_[fromSlot]; }

    void Binary(Operation operation, int slot, int rightSlot, double value, bool erred) {
        const Operand& left = operands_[slot];
        const Operand& right = operands_[rightSlot];
        if (left.source == Source::Constant && right.source == Source::Constant) {
            constantOverflow_ =
                constantOverflow_ || (operation <= Operation::Multiply &&
                                      ArithmeticOverflow(left.constant, right.constant, value));
            Constant(slot, value, erred);
            return;
        }
        if (operation == Operation::Power && right.source == Source::Constant &&
            (right.constant == 2 || right.constant == 3)) {
            const bool square = right.constant == 2;
            Unary(square ? kSquareS : kCubeS, square ? kSquareV : kCubeV, slot, slot, value, erred);
            return;
        }
        const double constant = left.source == Source::Constant ? left.constant : right.constant;
        Emit({BinaryOpcode(operation, ModeOf(left.source, right.source)), left.index, right.index,
              constant});
        operands_[slot] = {Source::Stack, 0, 0};
    }

    void Negate(int slot, int operandSlot, double value) {
        Unary(kNegateS, kNegateV, slot, operandSlot, value, false);
    }
    void Function(std::uint8_t function, int slot, int operandSlot, double value, bool erred) {
        Unary(kFunctionS + function, kFunctionV + function, slot, operandSlot, value, erred);
    }

    // After an accepted parse: settles the program from the value in slot 1.
    void Finish(const ParseOutcome& outcome) {
        const Operand& result = operands_[1];
        if (constantError_) {
            Fix({0.0, outcome.usesVariables ? 6 : 5, constantOverflow_});
        } else if (result.source == Source::Constant) {
            Fix(ResultOf(outcome));
        } else {
            if (result.source == Source::Variable) Emit({kPushV, result.index, 0, 0});
            Emit({kEnd, 0, 0, 0});
            program_.overflows = constantOverflow_;
        }
    }

    void Fix(EvalResult result) {
        overflowed_ = false;
        program_.stackOverflow = false;
        program_.fixedCode = result.code;
        program_.fixedValue = result.value;
        program_.overflows = result.overflow;
        program_.length = 0;
        Emit({kFixed, 0, 0, 0});
    }

    bool Overflowed() const { return overflowed_; }

private:
    void Unary(std::uint8_t onStack, std::uint8_t onVariable, int slot, int operandSlot,
               double value, bool erred) {
        const Operand& operand = operands_[operandSlot];
        if (operand.source == Source::Constant) {
            Constant(slot, value, erred);
            return;
        }
        const bool variable = operand.source == Source::Variable;
        Emit({variable ? onVariable : onStack, operand.index, 0, 0});
        operands_[slot] = {Source::Stack, 0, 0};
    }

    void Emit(Instruction instruction) {
        if (program_.length == kMaxInstructions) {
            overflowed_ = true;
            return;
        }
        program_.code[program_.length++] = instruction;
    }

    Program& program_;
    Operand operands_[kStackSize];
    bool constantError_ = false;
    bool constantOverflow_ = false;
    bool overflowed_ = false;
};

template <int F> double CallFunction(double x, bool& mathError) {
    constexpr auto apply = kFunctions[F].apply;
    return apply(SnapTiny(x), mathError);
}

} // namespace

bool CompileFormula(std::string_view formula, const VariableStore& variables, Program& program,
                    EvalResult& result) {
    char input[kInputLimit];
    const std::size_t length = RewriteFormula(formula, input);
    ProgramRecorder recorder(program);
    const ParseOutcome outcome =
        Parser<ProgramRecorder>({input, length}, variables, recorder).Run();
    result = ResultOf(outcome);
    if (outcome.syntaxError) {
        recorder.Fix(result);
        program.stackOverflow = outcome.stackOverflow;
        return true;
    }
    recorder.Finish(outcome);
    return !recorder.Overflowed();
}

// One case per opcode, so every operation and function is inlined here. The
// value on top of the stack lives in a local (a register); only the values
// below it go to memory.
#define QUANDRIL_BINARY_CASES(OPERATION, APPLY)                                                    \
    case BinaryOpcode(OPERATION, kSS):                                                             \
        top = APPLY(below[--depth], top);                                                          \
        break;                                                                                     \
    case BinaryOpcode(OPERATION, kSV):                                                             \
        top = APPLY(top, v[in.right]);                                                             \
        break;                                                                                     \
    case BinaryOpcode(OPERATION, kSC):                                                             \
        top = APPLY(top, in.constant);                                                             \
        break;                                                                                     \
    case BinaryOpcode(OPERATION, kVS):                                                             \
        top = APPLY(v[in.left], top);                                                              \
        break;                                                                                     \
    case BinaryOpcode(OPERATION, kCS):                                                             \
        top = APPLY(in.constant, top);                                                             \
        break;                                                                                     \
    case BinaryOpcode(OPERATION, kVV):                                                             \
        below[depth++] = top;                                                                      \
        top = APPLY(v[in.left], v[in.right]);                                                      \
        break;                                                                                     \
    case BinaryOpcode(OPERATION, kVC):                                                             \
        below[depth++] = top;                                                                      \
        top = APPLY(v[in.left], in.constant);                                                      \
        break;                                                                                     \
    case BinaryOpcode(OPERATION, kCV):                                                             \
        below[depth++] = top;                                                                      \
        top = APPLY(in.constant, v[in.right]);                                                     \
        break;

#define QUANDRIL_FUNCTION_CASES(F)                                                                 \
    case kFunctionS + F:                                                                           \
        top = CallFunction<F>(top, mathError);                                                     \
        break;                                                                                     \
    case kFunctionV + F:                                                                           \
        below[depth++] = top;                                                                      \
        top = CallFunction<F>(v[in.left], mathError);                                              \
        break;

// Watch: also tells whether a sum, difference or product overflowed. Only a
// failed run or a power of a value that is not finite can hide one, so the
// plain run watches nothing and runs again watching in those cases.
template <bool Watch> EvalResult Run(const Program& program, const VariableStore& v) {
    bool mathError = false;
    bool overflow = false;
    bool suspect = false;
    const auto watched = [&](double a, double b, double result) {
        if constexpr (Watch) overflow = overflow || ArithmeticOverflow(a, b, result);
        return result;
    };
    const auto add = [&watched](double a, double b) { return watched(a, b, a + b); };
    const auto subtract = [&watched](double a, double b) { return watched(a, b, a - b); };
    const auto multiply = [&watched](double a, double b) { return watched(a, b, a * b); };
    const auto divide = [&mathError](double a, double b) { return Divide(a, b, mathError); };
    const auto power = [&](double a, double b) {
        if constexpr (!Watch) suspect = suspect || !(std::isfinite(a) && std::isfinite(b));
        return PowerOf(a, b, mathError);
    };
    double top = 0;
    double below[kStackSize];
    int depth = 0;
    for (const Instruction* it = program.code;; ++it) {
        const Instruction& in = *it;
        switch (in.opcode) {
            QUANDRIL_BINARY_CASES(Operation::Add, add)
            QUANDRIL_BINARY_CASES(Operation::Subtract, subtract)
            QUANDRIL_BINARY_CASES(Operation::Multiply, multiply)
            QUANDRIL_BINARY_CASES(Operation::Divide, divide)
            QUANDRIL_BINARY_CASES(Operation::Power, power)
            QUANDRIL_FUNCTION_CASES(0)
            QUANDRIL_FUNCTION_CASES(1)
            QUANDRIL_FUNCTION_CASES(2)
            QUANDRIL_FUNCTION_CASES(3)
            QUANDRIL_FUNCTION_CASES(4)
            QUANDRIL_FUNCTION_CASES(5)
            QUANDRIL_FUNCTION_CASES(6)
            QUANDRIL_FUNCTION_CASES(7)
            QUANDRIL_FUNCTION_CASES(8)
            QUANDRIL_FUNCTION_CASES(9)
            QUANDRIL_FUNCTION_CASES(10)
            QUANDRIL_FUNCTION_CASES(11)
            QUANDRIL_FUNCTION_CASES(12)
            QUANDRIL_FUNCTION_CASES(13)
            QUANDRIL_FUNCTION_CASES(14)
            QUANDRIL_FUNCTION_CASES(15)
            QUANDRIL_FUNCTION_CASES(16)
            QUANDRIL_FUNCTION_CASES(17)
        case kNegateS:
            top = -top;
            break;
        case kNegateV:
            below[depth++] = top;
            top = -v[in.left];
            break;
        case kPushV:
            below[depth++] = top;
            top = v[in.left];
            break;
        case kSquareS:
            top = Square(top, mathError);
            break;
        case kSquareV:
            below[depth++] = top;
            top = Square(v[in.left], mathError);
            break;
        case kCubeS:
            top = Cube(top, mathError);
            break;
        case kCubeV:
            below[depth++] = top;
            top = Cube(v[in.left], mathError);
            break;
        case kEnd:
            if constexpr (!Watch) {
                if ((mathError || suspect || !std::isfinite(top)) && !program.overflows)
                    return Run<true>(program, v);
            }
            overflow = overflow || program.overflows;
            if (mathError || !std::isfinite(top)) return {0.0, 6, overflow};
            return {SnapTiny(top), 2, overflow};
        case kFixed:
            if (program.stackOverflow) ReportStackOverflow();
            return {program.fixedValue, program.fixedCode, program.overflows};
        default:
            break;
        }
    }
}

EvalResult RunProgram(const Program& program, const VariableStore& variables) {
    return Run<false>(program, variables);
}

#undef QUANDRIL_BINARY_CASES
#undef QUANDRIL_FUNCTION_CASES

static_assert(kFunctions.size() == 18, "one QUANDRIL_FUNCTION_CASES line per function");

} // namespace quandril::formula
