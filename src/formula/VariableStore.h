#pragma once
#include <array>
#include <cctype>

namespace quandril {

// The 26 number variables a..z. Index 1..26 (A = 1) as the evaluator and the
// help text count them; slot 0 is unused so letter arithmetic stays simple.
class VariableStore {
public:
    double& operator[](int index) { return values_[index]; }
    double operator[](int index) const { return values_[index]; }

    // Plain ASCII arithmetic: std::toupper is a library call with a locale
    // lookup, and plots set a variable before every evaluation.
    static int indexOf(char letter) { return (letter >= 'a' ? letter - 'a' : letter - 'A') + 1; }
    static bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
    double& of(char letter) { return values_[indexOf(letter)]; }
    double of(char letter) const { return values_[indexOf(letter)]; }

    void clear() { values_.fill(0.0); }

private:
    std::array<double, 27> values_{};
};

} // namespace quandril
