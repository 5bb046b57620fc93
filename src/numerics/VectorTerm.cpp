#include "numerics/VectorTerm.h"

#include "script/Interpreter.h"
#include "script/TextUtil.h"

#include <string>

namespace quandril {

namespace {

// Deeper nesting than any hand-written term needs; it bounds the recursion.
constexpr int MaxNesting = 100;

// A sign in front of the term or of a parenthesis becomes a factor, so that
// every operator stands between two operands: -A+B reads ((0-1)*1)*A+B.
std::string rewriteSigns(std::string_view term) {
    std::string t = text::removeBlanks(term);
    if (!t.empty() && (t[0] == '+' || t[0] == '-'))
        t = std::string("(") + t[0] + "1)*" + t.substr(1);
    text::replaceAll(t, "(-", "((0-1)*");
    text::replaceAll(t, "(+", "((0+1)*");
    return t;
}

// Position of the last `op` outside parentheses, or npos.
std::size_t lastAtTopLevel(std::string_view t, char op) {
    int depth = 0;
    for (std::size_t i = t.size(); i-- > 0;) {
        if (t[i] == ')')
            ++depth;
        else if (t[i] == '(')
            --depth;
        else if (t[i] == op && depth == 0)
            return i;
    }
    return std::string_view::npos;
}

class VectorTermEvaluator {
public:
    VectorTermEvaluator(Interpreter& in, bool space)
        : in_(in), space_(space), operators_(space ? "#+-*" : "+-*") {}

    std::optional<Vec3> evaluate(std::string_view t, int depth) {
        if (depth > MaxNesting) return std::nullopt;
        for (char op : operators_) {
            const auto pos = lastAtTopLevel(t, op);
            if (pos == std::string_view::npos) continue;
            std::optional<Vec3> v = combine(op, t.substr(0, pos), t.substr(pos + 1), depth + 1);
            if (v && !isFinite(*v)) return std::nullopt;
            return v;
        }
        return operand(t, depth + 1);
    }

private:
    std::optional<Vec3> combine(char op, std::string_view left, std::string_view right, int depth) {
        if (op == '*') return scaled(left, right, depth);
        const auto a = evaluate(left, depth);
        if (!a) return std::nullopt;
        const auto b = evaluate(right, depth);
        if (!b) return std::nullopt;
        switch (op) {
        case '#':
            return cross(*a, *b);
        case '+':
            return *a + *b;
        default:
            return *a - *b;
        }
    }

    // The number stands before the "*" only when that side has a nonzero value
    // as a plain formula and the other side the value 0; otherwise after it.
    std::optional<Vec3> scaled(std::string_view left, std::string_view right, int depth) {
        const bool numberFirst = in_.Evaluate(left).value != 0 && in_.Evaluate(right).value == 0;
        const EvalResult factor = in_.Evaluate(numberFirst ? left : right);
        if (!factor.ok()) return std::nullopt;
        const auto v = evaluate(numberFirst ? right : left, depth);
        if (!v) return std::nullopt;
        return factor.value * *v;
    }

    std::optional<Vec3> operand(std::string_view t, int depth) {
        if (t.size() >= 2 && t[0] == '(') return evaluate(t.substr(1, t.size() - 2), depth);
        if (t.size() != 1 || t[0] < 'A' || t[0] > 'Z') return std::nullopt;
        if (space_) {
            const SpacePoint& p = in_.points.space(t[0]);
            return Vec3{p.x, p.y, p.z};
        }
        const PlanePoint& p = in_.points.plane(t[0]);
        return Vec3{p.x, p.y, 0};
    }

    Interpreter& in_;
    bool space_;
    std::string_view operators_;
};

} // namespace

std::optional<Vec3> EvaluateVectorTerm(Interpreter& in, std::string_view term, bool space) {
    const std::string t = text::upper(rewriteSigns(term));
    auto v = VectorTermEvaluator(in, space).evaluate(t, 0);
    if (v && *v == Vec3{} && text::contains(t, "*")) return std::nullopt;
    return v;
}

} // namespace quandril
