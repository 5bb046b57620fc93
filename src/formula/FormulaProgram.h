#pragma once
// The compiled form of a formula text: the value-making reductions of one
// parse, recorded as a postfix program over a small value stack. Operands that
// are a variable or a constant are carried in the instruction itself, and
// parts without variables are folded into constants during that parse, so a
// program repeats exactly the arithmetic the parser would do.

#include "formula/EvalResult.h"
#include "formula/VariableStore.h"

#include <cstdint>
#include <string_view>

namespace quandril::formula {

inline constexpr int kMaxInstructions = 64;

struct Instruction {
    std::uint8_t opcode;
    std::uint8_t left;  // variable index of a variable left (or only) operand
    std::uint8_t right; // variable index of a variable right operand
    double constant;    // the constant operand, if any
};

struct Program {
    // Texts whose outcome cannot depend on the variables keep only that
    // outcome: syntax errors, math errors in constant parts, constant formulas.
    bool stackOverflow; // the parse overflowed, the notice is due again
    int fixedCode;
    double fixedValue;
    bool overflows; // a part without variables overflowed
    std::uint8_t length;
    Instruction code[kMaxInstructions];
};

// Parses the formula once with the current variables. Returns false when the
// program does not fit; result is the evaluation either way.
bool CompileFormula(std::string_view formula, const VariableStore& variables, Program& program,
                    EvalResult& result);

EvalResult RunProgram(const Program& program, const VariableStore& variables);

} // namespace quandril::formula
