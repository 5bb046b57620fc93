#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace quandril {

class VariableStore;
class PointStore;

// The most items one argument text may hold.
inline constexpr int MaxItems = 100;

// A list of values read from an argument text. Reading past the end gives 0,
// so a script that skips a count check never reads outside the list.
class ValueList {
public:
    ValueList() = default;
    explicit ValueList(std::vector<double> values) : values_(std::move(values)) {}
    int count() const { return static_cast<int>(values_.size()); }
    double operator[](int i) const { return i >= 0 && i < count() ? values_[i] : 0.0; }
    const std::vector<double>& values() const { return values_; }
    void push(double v) { values_.push_back(v); }

private:
    std::vector<double> values_;
};

// Number of items SplitItems would cut the text into (no limit applied).
int CountItems(std::string_view text);
// Cuts at every "," after appending one when the text does not end with it;
// items are trimmed, commas inside parentheses split too. At most MaxItems.
std::vector<std::string> SplitItems(std::string_view text);
// The item at index i, or an empty text when a script gave fewer items.
std::string ItemAt(const std::vector<std::string>& items, std::size_t i);
// Every letter replaced by the CompactNumber of its variable, A to Z.
std::string SubstituteVariables(std::string_view text, const VariableStore& variables);
// Plain numbers after variable substitution; count 0 if any item is not one.
ValueList ReadNumbers(std::string_view text, const VariableStore& variables);
// Items starting with a letter give that point's coordinates (2 plane, 3 space);
// other items are plain numbers (unreadable ones contribute nothing).
ValueList ReadPointValues(const std::vector<std::string>& items, bool space, PointStore& points);

} // namespace quandril
