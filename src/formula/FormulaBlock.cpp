#include "formula/FormulaBlock.h"

#include "formula/FormulaLanes.h"
#include "formula/FormulaOpcodes.h"
#include "formula/FormulaParser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace quandril::formula {

namespace {

constexpr double kMaxFinite = std::numeric_limits<double>::max();
constexpr double kLeastNonzero = std::numeric_limits<double>::denorm_min();

// One operand over the block: a value for each lane, or one for all.
struct Lane {
    const double* each;
    double all;
};

inline double At(const double* each, int i) {
    return each[i];
}
inline double At(double all, int) {
    return all;
}

// out[i] = apply(a[i], b[i]) over whole chunks, for each shape of the
// operands. out never overlaps an operand, so this becomes vector code.
template <class A, class B, class Apply>
void EachLane(double* __restrict out, A a, B b, int lanes, Apply apply) {
    for (int i = 0; i < lanes; i += kChunk) {
        for (int j = i; j < i + kChunk; ++j)
            out[j] = apply(At(a, j), At(b, j));
    }
}

// Calls loop(a, b) with each operand as its row or as its one value, so the
// loops test nothing per lane.
template <class Loop> void ForShapes(Lane a, Lane b, Loop loop) {
    if (a.each && b.each) return loop(a.each, b.each);
    if (a.each) return loop(a.each, b.all);
    if (b.each) return loop(a.all, b.each);
    loop(a.all, b.all);
}

template <class Apply> void EachLane(double* out, Lane a, Lane b, int lanes, Apply apply) {
    ForShapes(a, b, [&](auto x, auto y) { EachLane(out, x, y, lanes, apply); });
}

// Every instruction runs over the whole block. When a test of its operands
// shows that no value can fail, it takes the straight way, which the
// compiler turns into vector code; otherwise every value takes the checked
// way of the single runs and may raise its error flag.
class BlockRun {
public:
    BlockRun(const VariableStore& variables, int variable, const double* xs, int lanes)
        : variables_(variables), variable_(variable), xs_(xs), lanes_(lanes) {}

    void Binary(const Instruction& in);
    void Unary(const Instruction& in, bool onVariable, void (BlockRun::*apply)(double*, Lane));
    void Negate(double* out, Lane a) {
        EachLane(out, a, a, lanes_, [](double x, double) { return -x; });
    }
    void Copy(double* out, Lane a) {
        EachLane(out, a, a, lanes_, [](double x, double) { return x; });
    }
    void Square(double* out, Lane a);
    void Cube(double* out, Lane a);
    template <std::size_t F> void Function(double* out, Lane a);
    void Finish(int n, EvalResult* out) const;

private:
    static constexpr int kRows = kStackSize + 2; // the stack and the row being made

    // The row an instruction's result goes to: never one of its operands.
    double* Spare() { return Row(top_ + 1); }
    // The result in Spare() replaces the `consumed` entries on top.
    void Settle(int consumed) {
        std::swap(rows_[top_ + 1 - consumed], rows_[top_ + 1]);
        top_ += 1 - consumed;
    }
    Lane Top() const { return {Row(top_), 0}; }
    Lane Below() const { return {Row(top_ - 1), 0}; }
    Lane Variable(int index) const {
        return index == variable_ ? Lane{xs_, 0} : Lane{nullptr, variables_[index]};
    }

    // Whether every value of a lies within lo..hi (in magnitude). The x
    // values are often tested twice alike (x^2 in two places): the last test
    // of them is kept.
    template <bool Magnitude> bool Within(Lane a, double lo, double hi) {
        if (!a.each) {
            const double v = Magnitude ? std::fabs(a.all) : a.all;
            return v >= lo && v <= hi;
        }
        if (a.each != xs_) return EveryLaneWithin<Magnitude>(a.each, lanes_, lo, hi);
        const XTest test{Magnitude, lo, hi, false};
        if (!lastXTest_ || !lastXTest_->SameAs(test)) {
            lastXTest_ = test;
            lastXTest_->within = EveryLaneWithin<Magnitude>(xs_, lanes_, lo, hi);
        }
        return lastXTest_->within;
    }

    template <class Apply> void Checked(double* out, Lane a, Lane b, Apply apply) {
        ForShapes(a, b, [&](auto x, auto y) {
            for (int i = 0; i < lanes_; ++i)
                out[i] = apply(At(x, i), At(y, i), error_[i]);
        });
        checked_ = true;
    }
    void BinaryOn(Operation operation, double* out, Lane a, Lane b);

    const VariableStore& variables_;
    int variable_;
    const double* xs_;
    int lanes_;
    int top_ = 0;
    struct XTest {
        bool magnitude;
        double lo, hi;
        bool within;
        bool SameAs(const XTest& other) const {
            return magnitude == other.magnitude && lo == other.lo && hi == other.hi;
        }
    };
    std::optional<XTest> lastXTest_;
    bool checked_ = false; // some value took a checked way and may have erred
    bool error_[kBlockSize] = {};
    // Entry k of the stack is row rows_[k] of the storage; entries swap rows
    // instead of copying them.
    double* Row(int entry) { return storage_[rows_[entry]]; }
    const double* Row(int entry) const { return storage_[rows_[entry]]; }
    static constexpr auto kInOrder = [] {
        std::array<std::uint8_t, kRows> rows{};
        for (int i = 0; i < kRows; ++i)
            rows[i] = static_cast<std::uint8_t>(i);
        return rows;
    }();
    std::array<std::uint8_t, kRows> rows_ = kInOrder;
    double storage_[kRows][kBlockSize];
};

void BlockRun::BinaryOn(Operation operation, double* out, Lane a, Lane b) {
    switch (operation) {
    case Operation::Add:
        return EachLane(out, a, b, lanes_, [](double x, double y) { return x + y; });
    case Operation::Subtract:
        return EachLane(out, a, b, lanes_, [](double x, double y) { return x - y; });
    case Operation::Multiply:
        return EachLane(out, a, b, lanes_, [](double x, double y) { return x * y; });
    case Operation::Divide:
        if (Within<true>(b, kLeastNonzero, kMaxFinite))
            return EachLane(out, a, b, lanes_, [](double x, double y) { return x / y; });
        return Checked(out, a, b, [](double x, double y, bool& e) { return Divide(x, y, e); });
    case Operation::Power:
        return Checked(out, a, b, [](double x, double y, bool& e) { return PowerOf(x, y, e); });
    }
}

void BlockRun::Binary(const Instruction& in) {
    double* out = Spare();
    const Operation operation = OperationOfOpcode(in.opcode);
    const Lane constant{nullptr, in.constant};
    int consumed = 1;
    switch (ModeOfOpcode(in.opcode)) {
    case kSS:
        BinaryOn(operation, out, Below(), Top());
        consumed = 2;
        break;
    case kSV:
        BinaryOn(operation, out, Top(), Variable(in.right));
        break;
    case kSC:
        BinaryOn(operation, out, Top(), constant);
        break;
    case kVS:
        BinaryOn(operation, out, Variable(in.left), Top());
        break;
    case kCS:
        BinaryOn(operation, out, constant, Top());
        break;
    case kVV:
        BinaryOn(operation, out, Variable(in.left), Variable(in.right));
        consumed = 0;
        break;
    case kVC:
        BinaryOn(operation, out, Variable(in.left), constant);
        consumed = 0;
        break;
    case kCV:
        BinaryOn(operation, out, constant, Variable(in.right));
        consumed = 0;
        break;
    default:
        return;
    }
    Settle(consumed);
}

// The unary instructions come in pairs: on the stack's top, or on a variable
// pushed as a new entry.
void BlockRun::Unary(const Instruction& in, bool onVariable,
                     void (BlockRun::*apply)(double*, Lane)) {
    (this->*apply)(Spare(), onVariable ? Variable(in.left) : Top());
    Settle(onVariable ? 0 : 1);
}

void BlockRun::Square(double* out, Lane a) {
    if (Within<true>(a, kSurelyInRangeLow<kSquareSafeOctaves>,
                     kSurelyInRangeHigh<kSquareSafeOctaves>))
        return EachLane(out, a, a, lanes_, [](double x, double) { return x * x; });
    Checked(out, a, a, [](double x, double, bool& e) { return formula::Square(x, e); });
}

void BlockRun::Cube(double* out, Lane a) {
    if (Within<true>(a, kSurelyInRangeLow<kCubeSafeOctaves>, kSurelyInRangeHigh<kCubeSafeOctaves>))
        return EachLane(out, a, a, lanes_, [](double x, double) { return CubeOf(x); });
    Checked(out, a, a, [](double x, double, bool& e) { return formula::Cube(x, e); });
}

template <std::size_t F> void BlockRun::Function(double* out, Lane a) {
    constexpr auto apply = kFunctions[F].apply;
    if (Within<false>(a, kFunctions[F].safeLo, kFunctions[F].safeHi)) {
        return EachLane(out, a, a, lanes_, [](double x, double) {
            bool never = false;
            return apply(SnapTiny(x), never);
        });
    }
    Checked(out, a, a, [](double x, double, bool& e) { return apply(SnapTiny(x), e); });
}

void BlockRun::Finish(int n, EvalResult* out) const {
    const double* top = Row(top_);
    WriteResults(top, n, out);
    if (!checked_) return;
    for (int i = 0; i < n; ++i) {
        if (error_[i]) out[i] = {0.0, 6};
    }
}

using UnaryLanes = void (BlockRun::*)(double*, Lane);

template <std::size_t... F>
constexpr std::array<UnaryLanes, sizeof...(F)> FunctionLanes(std::index_sequence<F...>) {
    return {&BlockRun::Function<F>...};
}

constexpr auto kFunctionLanes = FunctionLanes(std::make_index_sequence<kFunctions.size()>());

void RunLanes(const Program& program, const VariableStore& variables, int variable,
              const double* xs, int n, int lanes, EvalResult* out) {
    BlockRun run(variables, variable, xs, lanes);
    for (const Instruction* it = program.code;; ++it) {
        const Instruction& in = *it;
        const std::uint8_t op = in.opcode;
        if (op < kNegateS) {
            run.Binary(in);
        } else if (op == kNegateS || op == kNegateV) {
            run.Unary(in, op == kNegateV, &BlockRun::Negate);
        } else if (op < kFunctionV) {
            run.Unary(in, false, kFunctionLanes[op - kFunctionS]);
        } else if (op < kPushV) {
            run.Unary(in, true, kFunctionLanes[op - kFunctionV]);
        } else if (op == kPushV) {
            run.Unary(in, true, &BlockRun::Copy);
        } else if (op == kSquareS || op == kSquareV) {
            run.Unary(in, op == kSquareV, &BlockRun::Square);
        } else if (op == kCubeS || op == kCubeV) {
            run.Unary(in, op == kCubeV, &BlockRun::Cube);
        } else {
            return run.Finish(n, out);
        }
    }
}

// Too few values to fill a chunk, or a program without variables: one at a time.
void RunSingly(const Program& program, const VariableStore& variables, int variable,
               const double* xs, int n, EvalResult* out) {
    VariableStore at = variables;
    for (int i = 0; i < n; ++i) {
        at[variable] = xs[i];
        out[i] = RunProgram(program, at);
        out[i].overflow = false;
    }
}

} // namespace

void RunProgramBlock(const Program& program, const VariableStore& variables, int variable,
                     const double* xs, int n, EvalResult* out) {
    if (n < kChunk || program.code[0].opcode == kFixed)
        return RunSingly(program, variables, variable, xs, n, out);
    const int lanes = (n + kChunk - 1) / kChunk * kChunk;
    if (lanes == n) return RunLanes(program, variables, variable, xs, n, lanes, out);
    // The last chunk is filled up with a value of the block, so the bounds
    // of the x values stay those of real ones.
    double padded[kBlockSize];
    std::copy(xs, xs + n, padded);
    std::fill(padded + n, padded + lanes, xs[0]);
    RunLanes(program, variables, variable, padded, n, lanes, out);
}

} // namespace quandril::formula
