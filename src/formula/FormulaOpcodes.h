#pragma once
// The instruction set of compiled programs, shared by the recorder and the
// two interpreters (one value at a time, and a block of x values at a time).

#include "formula/FormulaFunctions.h"
#include "formula/FormulaMath.h"

#include <cstdint>

namespace quandril::formula {

// Binary opcodes are operation * 8 + the mode, which names where the left and
// the right operand come from: S the value stack, V a variable, C the
// instruction's constant. Two constants never meet: they were folded.
enum Mode : std::uint8_t { kSS, kSV, kSC, kVS, kCS, kVV, kVC, kCV, kModes };

inline constexpr std::uint8_t kNegateS = kOperations * kModes;
inline constexpr std::uint8_t kNegateV = kNegateS + 1;
inline constexpr std::uint8_t kFunctionS = kNegateV + 1;
inline constexpr std::uint8_t kFunctionV = kFunctionS + kFunctions.size();
inline constexpr std::uint8_t kPushV = kFunctionV + kFunctions.size();
// x^2 and x^3 with the exponent written as a number.
inline constexpr std::uint8_t kSquareS = kPushV + 1;
inline constexpr std::uint8_t kSquareV = kSquareS + 1;
inline constexpr std::uint8_t kCubeS = kSquareV + 1;
inline constexpr std::uint8_t kCubeV = kCubeS + 1;
// Every program ends in one of these.
inline constexpr std::uint8_t kEnd = kCubeV + 1;
inline constexpr std::uint8_t kFixed = kEnd + 1;

constexpr std::uint8_t BinaryOpcode(Operation operation, Mode mode) {
    return static_cast<std::uint8_t>(static_cast<int>(operation) * kModes + mode);
}

constexpr Operation OperationOfOpcode(std::uint8_t binaryOpcode) {
    return static_cast<Operation>(binaryOpcode / kModes);
}

constexpr Mode ModeOfOpcode(std::uint8_t binaryOpcode) {
    return static_cast<Mode>(binaryOpcode % kModes);
}

} // namespace quandril::formula
