/*
 * Compiles a formula text into a Program and runs it. CompileFormula rewrites the text and drives
 * the shared Parser with a ProgramRecorder. For each parse slot, the recorder tracks whether its
 * value is a folded constant, a variable or a value on the run-time stack, and it emits
 * instructions only for reductions whose operands are not all constants. The parse's own result is
 * handed back as the evaluation of that call. RunProgram then jumps through a table of label
 * addresses, with one code piece per opcode, and keeps the top of the value stack in a local.
 * Outcomes that cannot depend on the variables are stored as a single Fixed instruction.
 */
#include "formula/FormulaProgram.h"

#include <cmath>
#include <iterator>

#include "formula/FormulaEvaluator.h"
#include "formula/FormulaFunctions.h"
#include "formula/FormulaMath.h"
#include "formula/FormulaOpcodes.h"
#include "formula/FormulaParser.h"
#include "formula/FormulaText.h"

namespace quandril::formula {

namespace {

enum class Source : std::uint8_t { Stack, Variable, Constant };

// What one parse slot's value is made of at run time. index matters only for Variable, and
// constant matters only for Constant, where it holds the value the parser already computed.
struct Operand {
    Source source;
    std::uint8_t index;
    double constant;
};

// Rows are the left source and columns the right source, in Source order. The constant-constant
// cell is never reached, because Binary folds that case before asking for a mode.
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
    // Emptying the program here means every instruction the parse emits is appended from the
    // start.
    explicit ProgramRecorder(Program& program) : program_(program) { program_.length = 0; }

    // erred comes from a number the tokenizer could not convert (token ref set) or from a folded
    // step that raised the math error. Once set, Finish makes the whole program a fixed math
    // error, because that error cannot depend on the variables.
    void Constant(int slot, double value, bool erred) {
        operands_[slot] = {Source::Constant, 0, value};
        constantError_ = constantError_ || erred;
    }
    void Variable(int slot, int index) {
        operands_[slot] = {Source::Variable, static_cast<std::uint8_t>(index), 0};
    }
    // Parenthesised values pass through unchanged, so the slot of "(" takes over the inner slot's
    // description.
    void Move(int slot, int fromSlot) { operands_[slot] = operands_[fromSlot]; }

    // Three cases in order: both operands constant folds the parser's value, a constant exponent 2
    // or 3 becomes a square or cube of the left operand, and everything else becomes one binary
    // instruction.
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
        // At most one side is a constant at this point, so the single constant field serves either
        // side. For X-3 the instruction is SubtractVC with left set to X's index and constant 3.
        const double constant = left.source == Source::Constant ? left.constant : right.constant;
        Emit({BinaryOpcode(operation, ModeOf(left.source, right.source)), left.index, right.index,
              constant});
        // The result now exists only on the run-time stack, so later reductions treat this slot as
        // a stack operand.
        operands_[slot] = {Source::Stack, 0, 0};
    }

    void Negate(int slot, int operandSlot, double value) {
        // Negation raises no math error, so erred is always false.
        Unary(kNegateS, kNegateV, slot, operandSlot, value, false);
    }
    void Function(std::uint8_t function, int slot, int operandSlot, double value, bool erred) {
        // Function opcodes are laid out by function index after kFunctionS and kFunctionV.
        Unary(kFunctionS + function, kFunctionV + function, slot, operandSlot, value, erred);
    }

    // After an accepted parse: settles the program from the value in slot 1.
    void Finish(const ParseOutcome& outcome) {
        // Slot 0 holds the parser's initial state, so an accepted parse leaves its single result
        // in slot 1.
        const Operand& result = operands_[1];
        if (constantError_) {
            // Code 5 or 6 is 1 or 2 plus 4, the math error code for a formula without or with
            // variables.
            Fix({0.0, outcome.usesVariables ? 6 : 5, constantOverflow_});
        } else if (result.source == Source::Constant) {
            Fix(ResultOf(outcome));
        } else {
            // A formula that is just a variable, such as "X", produced no instruction, so PushV
            // gives End a value to return.
            if (result.source == Source::Variable) Emit({kPushV, result.index, 0, 0});
            Emit({kEnd, 0, 0, 0});
            // A constant part that overflowed is reported by every run of this program.
            program_.overflows = constantOverflow_;
        }
    }

    // The emitted instructions are discarded for a single Fixed instruction. That instruction
    // always fits, so overflowed_ is cleared. stackOverflow is reset here, and CompileFormula sets
    // it after a syntax error.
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
        // A constant operand folds, because the parser already computed value. A stack operand is
        // changed in place, and a variable operand makes the interpreter spill its old top first.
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
        // Once full, further instructions are dropped and overflowed_ stays set. CompileFormula
        // then returns false.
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

// One instantiation per function index makes apply a compile-time constant that can be inlined
// into the code piece. The argument goes through SnapTiny first.
template <int F> double CallFunction(double x, bool& mathError) {
    constexpr auto apply = kFunctions[F].apply;
    return apply(SnapTiny(x), mathError);
}

} // namespace

bool CompileFormula(std::string_view formula, const VariableStore& variables, Program& program,
                    EvalResult& result) {
    // RewriteFormula writes at most kInputLimit characters, so this buffer never overflows.
    char input[kInputLimit];
    const std::size_t length = RewriteFormula(formula, input);
    ProgramRecorder recorder(program);
    const ParseOutcome outcome =
        Parser<ProgramRecorder>({input, length}, variables, recorder).Run();
    // This call's evaluation comes straight from the parse, not from running the program.
    result = ResultOf(outcome);
    if (outcome.syntaxError) {
        // A syntax error becomes a fixed code 0. The true return says the program is usable, and
        // stackOverflow makes each run repeat the notice.
        recorder.Fix(result);
        program.stackOverflow = outcome.stackOverflow;
        return true;
    }
    recorder.Finish(outcome);
    return !recorder.Overflowed();
}

// One piece of code per opcode, so every operation and function is inlined
// here. The value on top of the stack lives in a local (a register); only the
// values below it go to memory. Each piece ends in its own jump to the next
// instruction's code (a GNU extension that GCC and Clang share): the
// processor predicts those jumps one by one, unlike the single jump of a
// switch.
#define QUANDRIL_NEXT goto* kCode[(++in)->opcode]

// SS pops the left operand from below and uses top as the right. The S-with-V and S-with-C modes
// replace top in place. VV, VC and CV have no stack operand, so they spill top and push their
// result. For X*Y+2, MultiplyVV spills the initial 0 and sets top to x*y, then AddSC adds 2.
#define QUANDRIL_BINARY_CODE(OPERATION, APPLY)                                                     \
    OPERATION##SS : top = APPLY(below[--depth], top);                                              \
    QUANDRIL_NEXT;                                                                                 \
    OPERATION##SV : top = APPLY(top, v[in->right]);                                                \
    QUANDRIL_NEXT;                                                                                 \
    OPERATION##SC : top = APPLY(top, in->constant);                                                \
    QUANDRIL_NEXT;                                                                                 \
    OPERATION##VS : top = APPLY(v[in->left], top);                                                 \
    QUANDRIL_NEXT;                                                                                 \
    OPERATION##CS : top = APPLY(in->constant, top);                                                \
    QUANDRIL_NEXT;                                                                                 \
    OPERATION##VV : below[depth++] = top;                                                          \
    top = APPLY(v[in->left], v[in->right]);                                                        \
    QUANDRIL_NEXT;                                                                                 \
    OPERATION##VC : below[depth++] = top;                                                          \
    top = APPLY(v[in->left], in->constant);                                                        \
    QUANDRIL_NEXT;                                                                                 \
    OPERATION##CV : below[depth++] = top;                                                          \
    top = APPLY(in->constant, v[in->right]);                                                       \
    QUANDRIL_NEXT;

// In the order of the modes.
#define QUANDRIL_BINARY_LABELS(OPERATION)                                                          \
    &&OPERATION##SS, &&OPERATION##SV, &&OPERATION##SC, &&OPERATION##VS, &&OPERATION##CS,           \
        &&OPERATION##VV, &&OPERATION##VC, &&OPERATION##CV,

// Lists the function indices 0 to 17. The static_assert at the end ties this list to the size of
// kFunctions.
#define QUANDRIL_EACH_FUNCTION(X)                                                                  \
    X(0)                                                                                           \
    X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17)

// The V form spills top before taking the variable's value, as the binary V modes do.
#define QUANDRIL_FUNCTION_CODE(F)                                                                  \
    FunctionS##F : top = CallFunction<F>(top, mathError);                                          \
    QUANDRIL_NEXT;                                                                                 \
    FunctionV##F : below[depth++] = top;                                                           \
    top = CallFunction<F>(v[in->left], mathError);                                                 \
    QUANDRIL_NEXT;

#define QUANDRIL_FUNCTION_S_LABEL(F) &&FunctionS##F,
#define QUANDRIL_FUNCTION_V_LABEL(F) &&FunctionV##F,

// Watch: also tells whether a sum, difference or product overflowed. Only a
// failed run or a power of a value that is not finite can hide one, so the
// plain run watches nothing and runs again watching in those cases.
template <bool Watch> EvalResult Run(const Program& program, const VariableStore& v) {
    // mathError collects errors from every step. overflow is filled only when Watch is set.
    // suspect marks a run whose overflow flag cannot be trusted without watching.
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
    // Indexed by opcode.
    static const void* const kCode[] = {
        QUANDRIL_BINARY_LABELS(Add) QUANDRIL_BINARY_LABELS(Subtract)
                QUANDRIL_BINARY_LABELS(Multiply) QUANDRIL_BINARY_LABELS(Divide)
                    QUANDRIL_BINARY_LABELS(Power) &&
            NegateS,
        &&NegateV,
        QUANDRIL_EACH_FUNCTION(QUANDRIL_FUNCTION_S_LABEL)
                QUANDRIL_EACH_FUNCTION(QUANDRIL_FUNCTION_V_LABEL) &&
            PushV,
        &&SquareS,
        &&SquareV,
        &&CubeS,
        &&CubeV,
        &&End,
        &&Fixed,
    };
    // The label list must have exactly one entry per opcode, up to kFixed.
    static_assert(std::size(kCode) == kFixed + 1);
    // The initial top is a placeholder. The first instruction either spills it (V forms and PushV)
    // or, as a stack form, never comes first in a compiled program.
    double top = 0;
    double below[kStackSize];
    int depth = 0;
    const Instruction* in = program.code;
    // Dispatch starts at the first instruction. QUANDRIL_NEXT moves in forward before each later
    // jump.
    goto* kCode[in->opcode];

    QUANDRIL_BINARY_CODE(Add, add)
    QUANDRIL_BINARY_CODE(Subtract, subtract)
    QUANDRIL_BINARY_CODE(Multiply, multiply)
    QUANDRIL_BINARY_CODE(Divide, divide)
    QUANDRIL_BINARY_CODE(Power, power)
    QUANDRIL_EACH_FUNCTION(QUANDRIL_FUNCTION_CODE)
NegateS:
    top = -top;
    QUANDRIL_NEXT;
NegateV:
    below[depth++] = top;
    top = -v[in->left];
    QUANDRIL_NEXT;
PushV:
    below[depth++] = top;
    top = v[in->left];
    QUANDRIL_NEXT;
SquareS:
    top = Square(top, mathError);
    QUANDRIL_NEXT;
SquareV:
    below[depth++] = top;
    top = Square(v[in->left], mathError);
    QUANDRIL_NEXT;
CubeS:
    top = Cube(top, mathError);
    QUANDRIL_NEXT;
CubeV:
    below[depth++] = top;
    top = Cube(v[in->left], mathError);
    QUANDRIL_NEXT;
End:
    if constexpr (!Watch) {
        // Fast path: no error, no suspicious power and a finite top. The code is 2, because only
        // formulas with variables reach End.
        if (!(mathError | suspect) && std::isfinite(top))
            return {SnapTiny(top), 2, program.overflows};
        // If the program already reports an overflow, the flag is known and a watching run adds
        // nothing. Otherwise the whole program runs again to find out.
        if (!program.overflows) return Run<true>(program, v);
    }
    overflow = overflow || program.overflows;
    // An infinite or NaN result counts as a math error, matching ResultOf.
    if (mathError || !std::isfinite(top)) return {0.0, 6, overflow};
    return {SnapTiny(top), 2, overflow};
Fixed:
    // The notice goes to standard error on every run of a program whose parse overflowed, as each
    // parse of that text would do.
    if (program.stackOverflow) ReportStackOverflow();
    return {program.fixedValue, program.fixedCode, program.overflows};
}

// Runs without watching first. Run<false> itself falls back to Run<true> when needed.
EvalResult RunProgram(const Program& program, const VariableStore& variables) {
    return Run<false>(program, variables);
}

#undef QUANDRIL_NEXT
#undef QUANDRIL_BINARY_CODE
#undef QUANDRIL_BINARY_LABELS
#undef QUANDRIL_EACH_FUNCTION
#undef QUANDRIL_FUNCTION_CODE
#undef QUANDRIL_FUNCTION_S_LABEL
#undef QUANDRIL_FUNCTION_V_LABEL

// The label table and QUANDRIL_EACH_FUNCTION depend on exactly this many functions.
static_assert(kFunctions.size() == 18, "QUANDRIL_EACH_FUNCTION names every function");
// The table of code follows the opcodes' order.
static_assert(BinaryOpcode(Operation::Add, kSS) == 0 &&
              BinaryOpcode(Operation::Power, kCV) + 1 == kNegateS);
// These asserts pin the order of kCode's labels to the opcode numbering in FormulaOpcodes.h. A
// reordering on either side would send opcodes to the wrong code.
static_assert(kNegateV + 1 == kFunctionS && kFunctionV + kFunctions.size() == kPushV);
static_assert(kSquareS == kPushV + 1 && kCubeV + 1 == kEnd && kEnd + 1 == kFixed);

} // namespace quandril::formula
