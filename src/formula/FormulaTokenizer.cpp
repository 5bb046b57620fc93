#include "formula/FormulaTokenizer.h"

#include "formula/FormulaFunctions.h"

#include <charconv>
#include <string_view>
#include <system_error>

namespace quandril::formula {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

TokenKind OperatorKind(char c) {
    switch (c) {
    case '+':
        return TokenKind::Plus;
    case '-':
        return TokenKind::Minus;
    case '*':
        return TokenKind::Times;
    case '/':
        return TokenKind::Slash;
    case '^':
        return TokenKind::Caret;
    case ':':
        return TokenKind::Colon;
    case '(':
        return TokenKind::Open;
    case ')':
        return TokenKind::Close;
    default:
        return TokenKind::Bad;
    }
}

// Decimal reading with "." whatever the locale. A result beyond the double
// range is invalid; one below it is 0.
bool ConvertNumber(std::string_view text, double& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size()) return false;
    if (error == std::errc::result_out_of_range) {
        const auto e = text.find('E');
        value = 0;
        return e + 1 < text.size() && text[e + 1] == '-';
    }
    return error == std::errc{};
}

} // namespace

Token Tokenizer::Next(bool& mathError, bool& usesVariables) {
    if (pos_ == end_) return {TokenKind::End};
    const char c = *pos_;
    if (IsDigit(c) || c == '.') return ReadNumber(mathError);
    if (IsLetter(c)) return ReadName(usesVariables);
    ++pos_;
    return {OperatorKind(c)};
}

// Digits with at most one decimal point, then optionally E, a sign and up to
// three exponent digits. "2E" and "5E+" are consumed as numbers that do not
// convert.
Token Tokenizer::ReadNumber(bool& mathError) {
    const char* start = pos_;
    bool seenPoint = false;
    while (pos_ != end_ && (IsDigit(*pos_) || (*pos_ == '.' && !seenPoint))) {
        seenPoint = seenPoint || *pos_ == '.';
        ++pos_;
    }
    if (pos_ - start == 1 && *start == '.') return {TokenKind::Bad};
    if (pos_ != end_ && *pos_ == 'E') {
        ++pos_;
        if (pos_ != end_ && (*pos_ == '+' || *pos_ == '-')) ++pos_;
        for (int digits = 0; digits < 3 && pos_ != end_ && IsDigit(*pos_); ++digits)
            ++pos_;
    }
    Token token{TokenKind::Number};
    if (!ConvertNumber({start, static_cast<std::size_t>(pos_ - start)}, token.value)) {
        mathError = true;
        token.ref = 1;
        token.value = 0;
    }
    return token;
}

// The first function name that prefixes the rest wins, without backtracking:
// SINX is SIN followed by X. Any other letter is a variable on its own.
Token Tokenizer::ReadName(bool& usesVariables) {
    const std::string_view rest(pos_, static_cast<std::size_t>(end_ - pos_));
    for (std::size_t i = 0; i < kFunctions.size(); ++i) {
        if (rest.starts_with(kFunctions[i].name)) {
            pos_ += kFunctions[i].name.size();
            return {TokenKind::Function, static_cast<std::uint8_t>(i)};
        }
    }
    usesVariables = true;
    const char letter = *pos_++;
    const int index = (letter >= 'a' ? letter - 'a' : letter - 'A') + 1;
    return {TokenKind::Variable, static_cast<std::uint8_t>(index)};
}

} // namespace quandril::formula
