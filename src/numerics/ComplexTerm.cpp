/*
 * Evaluates complex terms by splitting them recursively. Blanks are removed and leading signs are
 * written as factors. Each level then splits at the last depth-0 operator of the lowest rank it
 * finds and evaluates both sides. Operands are parenthesised sub-terms, single letters read as
 * plane points, or plain real numbers; an exponent is a real formula given to the interpreter.
 * Every failure throws TermFault, which EvaluateComplexTerm turns into nullopt.
 */
#include "numerics/ComplexTerm.h"

#include "script/Interpreter.h"
#include "script/TextUtil.h"

#include <array>
#include <cmath>
#include <string_view>

namespace quandril {

namespace {

// Deeper nesting than any real term; stops a runaway recursion on long input.
constexpr int MostDepth = 500;

// The operators from the lowest rank up: the first kind found at parenthesis
// depth 0 splits the term at its last occurrence, so every operator groups
// from the left.
constexpr std::array<char, 5> OperatorRanks = {'+', '-', '*', '/', '^'};

struct TermFault {};

class TermEvaluator {
public:
    explicit TermEvaluator(Interpreter& in) : in_(in) {}

    ComplexValue evaluate(std::string_view t, int depth) {
        if (depth > MostDepth) throw TermFault{};
        // Example: "A*B+C" finds '+' first and splits into "A*B" and "C", so * binds tighter.
        // "A-B-C" splits at the last '-' into "A-B" and "C", giving (A-B)-C.
        for (char op : OperatorRanks) {
            const auto at = lastAtDepthZero(t, op);
            if (at == std::string_view::npos) continue;
            const std::string_view left = t.substr(0, at);
            const std::string_view right = t.substr(at + 1);
            // Only the left side of ^ is a complex term. "A^2^3" splits at the last '^' into "A^2"
            // and "3", giving (A^2)^3.
            if (op == '^') return finite(Power(evaluate(left, depth + 1), exponent(right)));
            return finite(combine(op, evaluate(left, depth + 1), evaluate(right, depth + 1)));
        }
        return operand(t, depth);
    }

private:
    static std::size_t lastAtDepthZero(std::string_view t, char op) {
        // Returns npos when op never occurs outside parentheses; the parentheses are only counted.
        std::size_t found = std::string_view::npos;
        int depth = 0;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i] == '(')
                ++depth;
            else if (t[i] == ')')
                --depth;
            else if (t[i] == op && depth == 0)
                found = i;
        }
        return found;
    }

    static std::optional<ComplexValue> combine(char op, ComplexValue l, ComplexValue r) {
        switch (op) {
        case '+':
            return l + r;
        case '-':
            return l - r;
        case '*':
            return l * r;
        default:
            return Quotient(l, r);
        }
    }

    static ComplexValue finite(std::optional<ComplexValue> value) {
        // Rejects nullopt (zero divisor, or zero base with a negative exponent) and any infinite
        // or NaN part, so no such value reaches the next operation.
        if (!value || !std::isfinite(value->re) || !std::isfinite(value->im)) throw TermFault{};
        return *value;
    }

    double exponent(std::string_view formula) const {
        const EvalResult r = in_.Evaluate(formula);
        if (!r.ok()) throw TermFault{};
        return r.value;
    }

    ComplexValue operand(std::string_view t, int depth) {
        if (!t.empty() && t.front() == '(') {
            if (t.size() < 2) throw TermFault{};
            // Reached only when no operator lies at depth 0; the first and last characters are
            // dropped as the outer parenthesis pair.
            return evaluate(t.substr(1, t.size() - 2), depth + 1);
        }
        if (t.size() == 1 && VariableStore::isLetter(t[0])) {
            // A single letter names a plane point, whose x and y become the real and imaginary
            // parts.
            const PlanePoint& p = in_.points.plane(t[0]);
            return {p.x, p.y};
        }
        double value;
        if (!text::readPlainNumber(t, value)) throw TermFault{};
        return {value, 0};
    }

    Interpreter& in_;
};

// A sign at the start or after "(" becomes a factor (0-1) or (0+1).
std::string explicitSigns(std::string term) {
    // Example: "-A*B" becomes "(0-1)*A*B" and "(-A)" becomes "((0-1)*A)", so a sign never leaves
    // an empty left operand for a split at '-'.
    if (!term.empty() && (term[0] == '+' || term[0] == '-'))
        term = std::string("(0") + term[0] + "1)*" + term.substr(1);
    text::replaceAll(term, "(-", "((0-1)*");
    text::replaceAll(term, "(+", "((0+1)*");
    return term;
}

} // namespace

std::optional<ComplexValue> EvaluateComplexTerm(std::string term, Interpreter& in) {
    try {
        return TermEvaluator(in).evaluate(explicitSigns(text::removeBlanks(term)), 0);
    } catch (const TermFault&) {
        return std::nullopt;
    }
}

} // namespace quandril
