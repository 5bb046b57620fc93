#pragma once
// The LR(1) tables of the formula grammar
//
//   1 E -> E + T    2 E -> E - T    3 E -> T
//   4 T -> T * F    5 T -> T / F    6 T -> F
//   7 F -> G ^ F    8 F -> G
//   9 G -> - H     10 G -> H
//  11 H -> v : v   12 H -> I
//  13 I -> v       14 I -> ( E )   15 I -> number   16 I -> f ( E )
//
// written down as rows of data and expanded into lookup arrays at compile time.

#include "formula/FormulaTokenizer.h"

#include <array>
#include <cstdint>

namespace quandril::formula {

inline constexpr int kStates = 30;
inline constexpr int kProductions = 17; // 1 .. 16; 0 is unused

enum class Nonterminal : std::uint8_t { E, T, F, G, H, I };
inline constexpr int kNonterminals = 6;

struct Production {
    Nonterminal lhs;
    std::uint8_t length;
};

inline constexpr std::array<Production, kProductions> kProductionTable{{
    {Nonterminal::E, 0},
    {Nonterminal::E, 3},
    {Nonterminal::E, 3},
    {Nonterminal::E, 1},
    {Nonterminal::T, 3},
    {Nonterminal::T, 3},
    {Nonterminal::T, 1},
    {Nonterminal::F, 3},
    {Nonterminal::F, 1},
    {Nonterminal::G, 2},
    {Nonterminal::G, 1},
    {Nonterminal::H, 3},
    {Nonterminal::H, 1},
    {Nonterminal::I, 1},
    {Nonterminal::I, 3},
    {Nonterminal::I, 1},
    {Nonterminal::I, 4},
}};

enum class ActionKind : std::uint8_t { Error, Shift, Reduce, Accept };

struct Action {
    ActionKind kind = ActionKind::Error;
    std::uint8_t target = 0; // state to shift to, or production to reduce by
};

namespace grammar_rows {

struct ShiftRow {
    std::uint8_t state;
    TokenKind token;
    std::uint8_t target;
};

// The states where an operand may start: the beginning, after "(" and after
// every binary operator. An operand after a unary minus (state 5) may not
// start with another sign.
inline constexpr std::uint8_t kOperandStarts[] = {0, 9, 12, 13, 14, 15, 16, 20};

struct OperandShift {
    TokenKind token;
    std::uint8_t target;
};

inline constexpr OperandShift kOperandShifts[] = {
    {TokenKind::Number, 10}, {TokenKind::Variable, 7}, {TokenKind::Function, 11},
    {TokenKind::Minus, 5},   {TokenKind::Open, 9},
};

inline constexpr ShiftRow kShifts[] = {
    {1, TokenKind::Plus, 12},    {1, TokenKind::Minus, 13},    {2, TokenKind::Times, 14},
    {2, TokenKind::Slash, 15},   {4, TokenKind::Caret, 16},    {5, TokenKind::Number, 10},
    {5, TokenKind::Variable, 7}, {5, TokenKind::Function, 11}, {5, TokenKind::Open, 9},
    {7, TokenKind::Colon, 18},   {11, TokenKind::Open, 20},    {18, TokenKind::Variable, 26},
    {19, TokenKind::Plus, 12},   {19, TokenKind::Minus, 13},   {19, TokenKind::Close, 27},
    {21, TokenKind::Times, 14},  {21, TokenKind::Slash, 15},   {22, TokenKind::Times, 14},
    {22, TokenKind::Slash, 15},  {28, TokenKind::Plus, 12},    {28, TokenKind::Minus, 13},
    {28, TokenKind::Close, 29},
};

// Reductions on every token the state does not shift.
struct ReduceRow {
    std::uint8_t state;
    std::uint8_t production;
};

inline constexpr ReduceRow kReductions[] = {
    {2, 3},  {3, 6},  {4, 8},  {6, 10}, {7, 13}, {8, 12},  {10, 15}, {17, 9},
    {21, 1}, {22, 2}, {23, 4}, {24, 5}, {25, 7}, {26, 11}, {27, 14}, {29, 16},
};

// Goto after a reduction, by the left side and the state then on top.
// kAnyState rows give the default and come before the specific rows.
inline constexpr std::uint8_t kAnyState = 0xff;

struct GotoRow {
    Nonterminal lhs;
    std::uint8_t from;
    std::uint8_t to;
};

inline constexpr GotoRow kGotos[] = {
    {Nonterminal::E, 0, 1},   {Nonterminal::E, 9, 19},        {Nonterminal::E, 20, 28},
    {Nonterminal::T, 0, 2},   {Nonterminal::T, 9, 2},         {Nonterminal::T, 20, 2},
    {Nonterminal::T, 12, 21}, {Nonterminal::T, 13, 22},       {Nonterminal::F, 0, 3},
    {Nonterminal::F, 9, 3},   {Nonterminal::F, 12, 3},        {Nonterminal::F, 13, 3},
    {Nonterminal::F, 20, 3},  {Nonterminal::F, 14, 23},       {Nonterminal::F, 15, 24},
    {Nonterminal::F, 16, 25}, {Nonterminal::G, kAnyState, 4}, {Nonterminal::H, kAnyState, 6},
    {Nonterminal::H, 5, 17},  {Nonterminal::I, kAnyState, 8},
};

} // namespace grammar_rows

using ActionTable = std::array<std::array<Action, kTokenKinds>, kStates>;

inline constexpr ActionTable kActionTable = [] {
    using namespace grammar_rows;
    ActionTable table{};
    for (const ReduceRow& row : kReductions) {
        for (Action& action : table[row.state])
            action = {ActionKind::Reduce, row.production};
    }
    for (std::uint8_t state : kOperandStarts) {
        for (const OperandShift& row : kOperandShifts) {
            table[state][static_cast<int>(row.token)] = {ActionKind::Shift, row.target};
        }
    }
    for (const ShiftRow& row : kShifts) {
        table[row.state][static_cast<int>(row.token)] = {ActionKind::Shift, row.target};
    }
    table[1][static_cast<int>(TokenKind::End)] = {ActionKind::Accept, 0};
    return table;
}();

// kNoGoto marks combinations that no valid parse reaches.
inline constexpr std::uint8_t kNoGoto = 0xff;
using GotoTable = std::array<std::array<std::uint8_t, kStates>, kNonterminals>;

inline constexpr GotoTable kGotoTable = [] {
    using namespace grammar_rows;
    GotoTable table{};
    for (auto& row : table)
        row.fill(kNoGoto);
    for (const GotoRow& row : kGotos) {
        auto& line = table[static_cast<int>(row.lhs)];
        if (row.from == kAnyState) {
            line.fill(row.to);
        } else {
            line[row.from] = row.to;
        }
    }
    return table;
}();

} // namespace quandril::formula
