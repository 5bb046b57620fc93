#pragma once
#include <cstdint>
#include <string_view>

namespace quandril::formula {

// Token kinds, numbered as the parse table's columns.
enum class TokenKind : std::uint8_t {
    Plus,
    Minus,
    Times,
    Slash,
    Caret,
    Colon,
    Open,
    Close,
    Number,
    Variable,
    Function,
    End,
    Bad,
};
inline constexpr int kTokenKinds = 13;

struct Token {
    TokenKind kind = TokenKind::End;
    // Function index, variable index A = 1 .. Z = 26, or for a number 1 when
    // its text did not convert.
    std::uint8_t ref = 0;
    double value = 0; // numbers only
};

// Reads tokens from the front of a rewritten formula. Sets the math-error flag
// for a number text that does not convert, and the uses-variables flag for
// every variable letter read.
class Tokenizer {
public:
    explicit Tokenizer(std::string_view input) : pos_(input.data()), end_(pos_ + input.size()) {}

    Token Next(bool& mathError, bool& usesVariables);

private:
    Token ReadNumber(bool& mathError);
    Token ReadName(bool& usesVariables);

    const char* pos_;
    const char* end_;
};

} // namespace quandril::formula
