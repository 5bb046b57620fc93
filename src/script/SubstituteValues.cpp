#include "script/SubstituteValues.h"

#include "script/ArgumentReaders.h"
#include "script/Interpreter.h"
#include "script/NumberFormat.h"
#include "script/TextUtil.h"

#include <optional>
#include <string_view>

namespace quandril {

namespace {

// The acute accent behind a point name asks for the lower-case letter.
constexpr std::string_view LowerCaseMark = "\xC2\xB4";

// Replaces every "open name close" from left to right by what `replace`
// makes of the name. Stops, leaving the rest as it is, when a bracket is
// missing or the first closing bracket stands before the next opening one,
// or when `replace` gives nothing. Continuing behind each replacement keeps
// a replacement that holds brackets itself from being expanded again.
// Returns false when `replace` stopped the substitution.
template <typename Replace>
bool replaceBracketed(std::string& text, char open, char close, Replace&& replace) {
    std::size_t from = 0;
    for (;;) {
        const auto first = text.find(open, from);
        const auto last = text.find(close, from);
        if (first == std::string::npos || last == std::string::npos || last < first) return true;
        std::optional<std::string> value = replace(text.substr(first + 1, last - first - 1));
        if (!value) return false;
        text.replace(first, last - first + 1, *value);
        from = first + value->size();
    }
}

// funtex1 and funtex2 (any case) inside the name become their texts.
std::string textVariables(const Interpreter& in, const std::string& name) {
    std::string out;
    const std::string upperName = text::upper(name);
    std::size_t i = 0;
    while (i < name.size()) {
        if (text::startsWith(std::string_view(upperName).substr(i), "FUNTEX") &&
            i + 6 < name.size() && (name[i + 6] == '1' || name[i + 6] == '2')) {
            out += name[i + 6] == '1' ? in.script.funtex1 : in.script.funtex2;
            i += 7;
        } else {
            out += name[i++];
        }
    }
    return out;
}

// The value of the variables in the name, or nothing when it is no number.
std::string variableValue(const Interpreter& in, const std::string& name) {
    double value;
    const std::string number = SubstituteVariables(name, in.variables);
    return text::readPlainNumber(number, value) ? ShownValue(in, value) : std::string();
}

std::string angleBracketValue(const Interpreter& in, const std::string& name) {
    if (text::contains(text::upper(name), "FUNTEX")) return textVariables(in, name);
    return variableValue(in, name);
}

// The point letter between the brackets, as typed, or in lower case when
// the accent follows it; nothing when the brackets name no point.
std::optional<char> pointName(std::string name) {
    const bool lowerCase = name.ends_with(LowerCaseMark);
    if (lowerCase) name.erase(name.size() - LowerCaseMark.size());
    name = text::trim(name);
    if (name.empty() || !PointStore::isPointName(name[0])) return std::nullopt;
    return lowerCase ? text::lower(name.substr(0, 1))[0] : name[0];
}

std::string coordinate(const Interpreter& in, double value) {
    return FormatNumberTrimmed(value, in.decimalPlaces);
}

} // namespace

std::string ShownValue(const Interpreter& in, double value) {
    const std::string compact = CompactNumber(value);
    return text::contains(compact, ".") ? in.FormatNumber(value) : compact;
}

std::string SubstituteValues(Interpreter& in, std::string text) {
    replaceBracketed(text, '<', '>', [&](const std::string& name) {
        return std::optional<std::string>(angleBracketValue(in, name));
    });
    auto planePoint = [&](const std::string& inside) -> std::optional<std::string> {
        auto name = pointName(inside);
        if (!name) return std::nullopt;
        const auto& p = in.points.plane(*name);
        return std::string(1, *name) + "(" + coordinate(in, p.x) + "/" + coordinate(in, p.y) + ")";
    };
    auto spacePoint = [&](const std::string& inside) -> std::optional<std::string> {
        auto name = pointName(inside);
        if (!name) return std::nullopt;
        const auto& p = in.points.space(*name);
        return std::string(1, *name) + "(" + coordinate(in, p.x) + "/" + coordinate(in, p.y) + "/" +
               coordinate(in, p.z) + ")";
    };
    if (!replaceBracketed(text, '[', ']', planePoint) ||
        !replaceBracketed(text, '{', '}', spacePoint))
        in.ReportError();
    return text;
}

} // namespace quandril
