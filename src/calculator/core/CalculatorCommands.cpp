#include "calculator/core/CalculatorCommands.h"

#include "numerics/Calculus.h"
#include "numerics/PrimeFactors.h"
#include "script/ArgumentReaders.h"
#include "script/NumberFormat.h"
#include "script/TextUtil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace quandril {

namespace {

const std::string Failed = " Fehler ";

// Function values beyond this are taken as this.
constexpr double ValueLimit = 1e36;
constexpr double DerivativeStep = 0.001;
constexpr double DerivativeProbe = 1e-6;
// Pending events are looked at this often while pfz searches, so Esc is seen.
constexpr std::uint64_t EventIntervalMs = 50;

std::string fixed(const CalculatorContext& c, double value) {
    return FormatNumber(value, c.decimalPlaces);
}

// The text between the first "(" and the ")" after it; nullopt without both.
std::optional<std::string> bracketText(const std::string& text) {
    const auto open = text.find('(');
    if (open == std::string::npos) return std::nullopt;
    const auto close = text.find(')', open);
    if (close == std::string::npos) return std::nullopt;
    return text.substr(open + 1, close - open - 1);
}

std::optional<double> substitutedNumber(const CalculatorContext& c, std::string_view item) {
    double v;
    if (!text::readPlainNumber(text::trim(SubstituteVariables(item, c.variables)), v))
        return std::nullopt;
    return v;
}

// f(x) of a function text with the calculator's x at the sample point.
Integrand functionOf(const CalculatorContext& c, std::string formula) {
    return [&c, formula = std::move(formula)](double x) {
        c.variables.of('x') = x;
        const EvalResult r = c.evaluator.Evaluate(formula);
        return FunctionValue{std::clamp(r.value, -ValueLimit, ValueLimit), r.ok()};
    };
}

// The integrand at all of Simpson's nodes, in order: a change of sign fails
// it, also one through a node where the function is exactly 0, as
// int(x,-1,1) has one.
IntegrandBlock oneSigned(const Integrand& f) {
    return [&f](const double* xs, int n, FunctionValue* out) {
        double sign = 0.0;
        for (int i = 0; i < n; ++i) {
            out[i] = f(xs[i]);
            if (out[i].y * sign < 0) out[i].ok = false;
            if (out[i].y != 0) sign = out[i].y;
        }
    };
}

// The n-th derivative by nested five-point differences; each order first
// checks that f is defined right around x.
FunctionValue derivative(const Integrand& f, int order, double x) {
    if (order == 0) return f(x);
    if (!f(x - DerivativeProbe).ok || !f(x).ok || !f(x + DerivativeProbe).ok) return {};
    double sum = 0.0;
    static constexpr std::array<std::pair<double, double>, 4> Stencil = {
        {{-2, 1}, {-1, -8}, {1, 8}, {2, -1}}};
    for (const auto& [offset, weight] : Stencil) {
        const FunctionValue v = derivative(f, order - 1, x + offset * DerivativeStep);
        if (!v.ok) return {};
        sum += weight * v.y;
    }
    return {sum / (12 * DerivativeStep), true};
}

// The function text and the numbers of dif, int and nul: the text after the
// first "(" must end with ")".
struct FunctionCall {
    std::string function;
    std::vector<std::string> items; // the numbers' texts, substituted
    std::vector<double> numbers;
    bool allNumbers = true;
};

std::optional<FunctionCall> functionCall(const CalculatorContext& c, const std::string& text) {
    const auto open = text.find('(');
    if (open == std::string::npos || text.back() != ')') return std::nullopt;
    const auto items = SplitItems(std::string_view(text).substr(open + 1, text.size() - open - 2));
    if (items.empty()) return std::nullopt;
    FunctionCall call{items[0], {}, {}, true};
    for (std::size_t i = 1; i < items.size(); ++i) {
        call.items.push_back(text::trim(SubstituteVariables(items[i], c.variables)));
        double v;
        call.allNumbers = call.allNumbers && text::readPlainNumber(call.items.back(), v);
        call.numbers.push_back(v);
    }
    return call;
}

// The derivative order of dif and nul: 0, 1 or 2.
std::optional<int> order(double n) {
    const double rounded = std::nearbyint(n);
    if (rounded < 0 || rounded > 2) return std::nullopt;
    return static_cast<int>(rounded);
}

std::string pfz(const CalculatorContext& c, const std::string& text) {
    const auto inner = bracketText(text);
    if (!inner) return Failed;
    const auto a = substitutedNumber(c, *inner);
    // 0 has no factorisation; beyond 2^63 the factors are no longer exact.
    if (!a || *a != std::trunc(*a) || *a == 0 || std::fabs(*a) >= 9.2e18) return Failed;
    const auto x = static_cast<std::int64_t>(*a);
    std::uint64_t lastEvents = c.host.tickMs();
    auto factors = PrimeFactors(x, [&] {
        if (c.host.tickMs() - lastEvents >= EventIntervalMs) {
            c.host.processEvents();
            lastEvents = c.host.tickMs();
        }
        return c.host.keyHeld(HeldKey::Esc);
    });
    if (!factors) return Failed;
    // A number without a divisor stands for itself, sign included.
    if (factors->size() == 1) factors->front() = x;
    std::string product = "z = ";
    for (auto factor : *factors)
        product += std::to_string(factor) + "*";
    return product + "1";
}

std::string qua(const CalculatorContext& c, const std::string& text) {
    const auto inner = bracketText(text);
    if (!inner) return Failed;
    const ValueList v = ReadNumbers(*inner, c.variables);
    if (v.count() != 3) return Failed;
    const double a = v[0], b = v[1], cc = v[2];
    if (a == 0) {
        const double x = -cc / b;
        return "x = " + fixed(c, x) + ", y = " + fixed(c, x);
    }
    const double d = b * b - 4 * a * cc;
    if (d == 0) {
        const double x = -b / (2 * a);
        return "x = " + fixed(c, x) + ", y = " + fixed(c, x);
    }
    if (d > 0)
        return " x = " + fixed(c, (std::sqrt(d) - b) / (2 * a)) +
               ", y = " + fixed(c, (-b - std::sqrt(d)) / (2 * a));
    return "z = " + fixed(c, -b / (2 * a)) + " +/- i*" + fixed(c, std::sqrt(-d) / (2 * a));
}

std::string dif(const CalculatorContext& c, const std::string& text) {
    const auto call = functionCall(c, text);
    if (!call || !call->allNumbers || call->numbers.size() != 2) return Failed;
    const auto n = order(call->numbers[0]);
    if (!n) return Failed;
    const FunctionValue v = derivative(functionOf(c, call->function), *n, call->numbers[1]);
    return v.ok ? "z = " + fixed(c, v.y) : Failed;
}

std::string integral(const CalculatorContext& c, const std::string& text) {
    const auto call = functionCall(c, text);
    if (!call) return Failed;
    const auto& v = call->numbers;
    if (!call->allNumbers || v.size() != 2 || !(v[1] > v[0])) {
        std::string bounds;
        for (const auto& item : call->items)
            bounds += (bounds.empty() ? "" : ",") + item;
        c.host.showMessage(bounds + "..." + std::to_string(call->items.size()));
        return Failed;
    }
    const Integrand f = functionOf(c, call->function);
    const FunctionValue area = Simpson(oneSigned(f), v[0], v[1]);
    return area.ok ? "z = " + fixed(c, area.y) : Failed;
}

// Bisection without an iteration limit: it ends at a zero, by Esc, or when
// the bracket cannot shrink any more, so no input keeps the window busy.
std::string nul(const CalculatorContext& c, const std::string& text) {
    const auto call = functionCall(c, text);
    if (!call || !call->allNumbers || call->numbers.size() != 3) return Failed;
    const auto n = order(call->numbers[0]);
    if (!n) return Failed;
    const Integrand f = functionOf(c, call->function);
    c.host.setWaitCursor(true);
    const SearchResult zero = BisectRoot(
        c.host, [&](double x) { return derivative(f, *n, x); }, call->numbers[1], call->numbers[2]);
    c.host.setWaitCursor(false);
    return zero.found ? "z = " + fixed(c, zero.x) : Failed;
}

std::string kom(const CalculatorContext& c, const std::string& text) {
    const auto inner = bracketText(text);
    if (!inner) return Failed;
    const ValueList v = ReadNumbers(*inner, c.variables);
    if (v.count() != 2) return Failed;
    const double n = std::nearbyint(v[0]), k = std::nearbyint(v[1]);
    if (n * k == 0 || n < k) return Failed;
    auto factorial = [&](double m) {
        return c.evaluator.Evaluate("fak(" + FormatNumber(m, 0) + ")");
    };
    const EvalResult fn = factorial(n), fk = factorial(k), fnk = factorial(n - k);
    if (!fn.ok() || !fk.ok() || !fnk.ok()) return Failed;
    return "z = " + fixed(c, fn.value / (fk.value * fnk.value));
}

std::string gau(const CalculatorContext& c, const std::string& text) {
    const auto inner = bracketText(text);
    if (!inner) return Failed;
    const auto z = substitutedNumber(c, *inner);
    if (!z) return Failed;
    const Integrand density = functionOf(c, "EXP(-X*X/2) / SQRT(2*PI)");
    const FunctionValue mass = Simpson(oneSigned(density), 0, *z);
    return mass.ok ? "w = " + fixed(c, std::fabs(mass.y)) : Failed;
}

using Command = std::string (*)(const CalculatorContext&, const std::string&);

// In this order: the first name the input contains selects the command.
constexpr std::array<std::pair<std::string_view, Command>, 7> Commands = {{
    {"pfz", pfz},
    {"qua", qua},
    {"dif", dif},
    {"int", integral},
    {"nul", nul},
    {"kom", kom},
    {"gau", gau},
}};

} // namespace

std::optional<std::string> RunCalculatorCommand(const CalculatorContext& context,
                                                const std::string& text) {
    for (const auto& [name, command] : Commands) {
        if (!text::contains(text, name)) continue;
        try {
            return command(context, text);
        } catch (const FloatingPointFault&) {
            return Failed; // a value too large to be written
        }
    }
    return std::nullopt;
}

} // namespace quandril
