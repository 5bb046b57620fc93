#include "formula/FormulaBlock.h"

#include "formula/FormulaOpcodes.h"
#include "formula/FormulaParser.h"

#include <cmath>
#include <utility>

namespace quandril::formula {

namespace {

// One operand over the block: a value for each sample, or one for all.
struct Lane {
    const double* each;
    double all;
};

// out[i] = apply(a[i], b[i], error[i]); one loop per shape of the operands so
// that the plain operations vectorise. out may be a's or b's storage.
template <class Apply> void Combine(double* out, Lane a, Lane b, int n, bool* error, Apply apply) {
    if (a.each && b.each) {
        for (int i = 0; i < n; ++i)
            out[i] = apply(a.each[i], b.each[i], error[i]);
    } else if (a.each) {
        for (int i = 0; i < n; ++i)
            out[i] = apply(a.each[i], b.all, error[i]);
    } else if (b.each) {
        for (int i = 0; i < n; ++i)
            out[i] = apply(a.all, b.each[i], error[i]);
    } else {
        for (int i = 0; i < n; ++i)
            out[i] = apply(a.all, b.all, error[i]);
    }
}

template <class Apply> void Map(double* out, Lane a, int n, bool* error, Apply apply) {
    Combine(out, a, Lane{nullptr, 0}, n, error,
            [&](double x, double, bool& e) { return apply(x, e); });
}

void BinaryBlock(Operation operation, double* out, Lane a, Lane b, int n, bool* error) {
    switch (operation) {
    case Operation::Add:
        return Combine(out, a, b, n, error, [](double x, double y, bool&) { return x + y; });
    case Operation::Subtract:
        return Combine(out, a, b, n, error, [](double x, double y, bool&) { return x - y; });
    case Operation::Multiply:
        return Combine(out, a, b, n, error, [](double x, double y, bool&) { return x * y; });
    case Operation::Divide:
        return Combine(out, a, b, n, error,
                       [](double x, double y, bool& e) { return Divide(x, y, e); });
    case Operation::Power:
        return Combine(out, a, b, n, error,
                       [](double x, double y, bool& e) { return PowerOf(x, y, e); });
    }
}

template <std::size_t F> void FunctionBlock(double* out, Lane a, int n, bool* error) {
    constexpr auto apply = kFunctions[F].apply;
    Map(out, a, n, error, [](double x, bool& e) { return apply(SnapTiny(x), e); });
}

using FunctionBlockFn = void (*)(double*, Lane, int, bool*);

template <std::size_t... F>
constexpr std::array<FunctionBlockFn, sizeof...(F)> FunctionBlocks(std::index_sequence<F...>) {
    return {&FunctionBlock<F>...};
}

constexpr auto kFunctionBlocks = FunctionBlocks(std::make_index_sequence<kFunctions.size()>());

// The value stack over the block: entry `top` is the newest.
class BlockStack {
public:
    BlockStack(const VariableStore& variables, int variable, const double* xs)
        : variables_(variables), variable_(variable), xs_(xs) {}

    Lane Variable(int index) const {
        return index == variable_ ? Lane{xs_, 0} : Lane{nullptr, variables_[index]};
    }
    Lane Top() const { return {values_[top_], 0}; }
    Lane Below() const { return {values_[top_ - 1], 0}; }
    double* Pop() { return values_[--top_]; }
    double* Push() { return values_[++top_]; }
    double* TopValues() { return values_[top_]; }

private:
    const VariableStore& variables_;
    int variable_;
    const double* xs_;
    int top_ = 0;
    double values_[kStackSize + 1][kBlockSize];
};

void RunBinary(const Instruction& in, BlockStack& stack, int n, bool* error) {
    const Operation operation = OperationOfOpcode(in.opcode);
    const Lane constant{nullptr, in.constant};
    switch (ModeOfOpcode(in.opcode)) {
    case kSS: {
        const Lane right = stack.Top();
        const Lane left = stack.Below();
        return BinaryBlock(operation, stack.Pop(), left, right, n, error);
    }
    case kSV:
        return BinaryBlock(operation, stack.TopValues(), stack.Top(), stack.Variable(in.right), n,
                           error);
    case kSC:
        return BinaryBlock(operation, stack.TopValues(), stack.Top(), constant, n, error);
    case kVS:
        return BinaryBlock(operation, stack.TopValues(), stack.Variable(in.left), stack.Top(), n,
                           error);
    case kCS:
        return BinaryBlock(operation, stack.TopValues(), constant, stack.Top(), n, error);
    case kVV:
        return BinaryBlock(operation, stack.Push(), stack.Variable(in.left),
                           stack.Variable(in.right), n, error);
    case kVC:
        return BinaryBlock(operation, stack.Push(), stack.Variable(in.left), constant, n, error);
    case kCV:
        return BinaryBlock(operation, stack.Push(), constant, stack.Variable(in.right), n, error);
    default:
        return;
    }
}

// The unary instructions come in pairs: on the stack's top, or on a variable
// pushed as a new entry.
template <class Apply>
void RunUnary(const Instruction& in, bool onVariable, BlockStack& stack, int n, bool* error,
              Apply apply) {
    if (onVariable) {
        const Lane operand = stack.Variable(in.left);
        apply(stack.Push(), operand, n, error);
    } else {
        apply(stack.TopValues(), stack.Top(), n, error);
    }
}

void Negate(double* out, Lane a, int n, bool* error) {
    Map(out, a, n, error, [](double x, bool&) { return -x; });
}
void Copy(double* out, Lane a, int n, bool* error) {
    Map(out, a, n, error, [](double x, bool&) { return x; });
}
void SquareBlock(double* out, Lane a, int n, bool* error) {
    Map(out, a, n, error, [](double x, bool& e) { return Square(x, e); });
}
void CubeBlock(double* out, Lane a, int n, bool* error) {
    Map(out, a, n, error, [](double x, bool& e) { return Cube(x, e); });
}

void Finish(const double* top, const bool* error, int n, EvalResult* out) {
    for (int i = 0; i < n; ++i) {
        if (error[i] || !std::isfinite(top[i]))
            out[i] = {0.0, 6};
        else
            out[i] = {SnapTiny(top[i]), 2};
    }
}

void Fixed(const Program& program, int n, EvalResult* out) {
    for (int i = 0; i < n; ++i) {
        if (program.stackOverflow) ReportStackOverflow();
        out[i] = {program.fixedValue, program.fixedCode};
    }
}

} // namespace

void RunProgramBlock(const Program& program, const VariableStore& variables, int variable,
                     const double* xs, int n, EvalResult* out) {
    BlockStack stack(variables, variable, xs);
    bool error[kBlockSize] = {};
    for (const Instruction* it = program.code;; ++it) {
        const Instruction& in = *it;
        const std::uint8_t op = in.opcode;
        if (op < kNegateS) {
            RunBinary(in, stack, n, error);
        } else if (op == kNegateS || op == kNegateV) {
            RunUnary(in, op == kNegateV, stack, n, error, &Negate);
        } else if (op < kFunctionV) {
            RunUnary(in, false, stack, n, error, kFunctionBlocks[op - kFunctionS]);
        } else if (op < kPushV) {
            RunUnary(in, true, stack, n, error, kFunctionBlocks[op - kFunctionV]);
        } else if (op == kPushV) {
            RunUnary(in, true, stack, n, error, &Copy);
        } else if (op == kSquareS || op == kSquareV) {
            RunUnary(in, op == kSquareV, stack, n, error, &SquareBlock);
        } else if (op == kCubeS || op == kCubeV) {
            RunUnary(in, op == kCubeV, stack, n, error, &CubeBlock);
        } else if (op == kEnd) {
            return Finish(stack.TopValues(), error, n, out);
        } else {
            return Fixed(program, n, out);
        }
    }
}

} // namespace quandril::formula
