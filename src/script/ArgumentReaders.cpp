/*
 * Turns a command's argument text into items and values: SplitItems cuts at commas,
 * SubstituteVariables puts each variable's number in place of its letter, and ReadNumbers chains
 * both with a plain-number read. ReadPointValues expands point names into coordinates instead.
 */
#include "script/ArgumentReaders.h"

#include "formula/VariableStore.h"
#include "script/NumberFormat.h"
#include "script/PointStore.h"
#include "script/TextUtil.h"

namespace quandril {

int CountItems(std::string_view text) {
    int commas = 0;
    for (char c : text)
        if (c == ',') ++commas;
    // A trailing comma adds no item: "1,2" and "1,2," both count 2, and an empty text counts 1.
    if (text.empty() || text.back() != ',') ++commas;
    return commas;
}

std::vector<std::string> SplitItems(std::string_view text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    // start may equal the size, so "" still yields one empty item, matching CountItems.
    while (start <= text.size() && static_cast<int>(items.size()) < MaxItems) {
        auto comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            if (start < text.size() || items.empty())
                items.push_back(text::trim(text.substr(start)));
            break;
        }
        items.push_back(text::trim(text.substr(start, comma - start)));
        start = comma + 1;
        // A text ending in a comma stops here without an empty last item, so "1,2," splits into
        // two.
        if (start == text.size()) break;
    }
    return items;
}

std::string ItemAt(const std::vector<std::string>& items, std::size_t i) {
    return i < items.size() ? items[i] : std::string();
}

std::string SubstituteVariables(std::string_view text, const VariableStore& variables) {
    std::string out;
    out.reserve(text.size() * 2);
    // Each replacement yields digits only, so one pass equals the A-to-Z passes.
    for (char c : text) {
        if (VariableStore::isLetter(c))
            out += CompactNumber(variables.of(c));
        else
            out += c;
    }
    return out;
}

ValueList ReadNumbers(std::string_view text, const VariableStore& variables) {
    ValueList values;
    for (const auto& item : SplitItems(SubstituteVariables(text, variables))) {
        double v;
        // All or nothing: one unreadable item gives an empty list.
        if (!text::readPlainNumber(item, v)) return {};
        values.push(v);
    }
    return values;
}

ValueList ReadPointValues(const std::vector<std::string>& items, bool space, PointStore& points) {
    ValueList values;
    for (const auto& item : items) {
        // Only the first character is tested; in the plane, items "P" and "5" give P.x, P.y and 5.
        if (!item.empty() && PointStore::isPointName(item[0])) {
            if (space) {
                const auto& p = points.space(item[0]);
                values.push(p.x);
                values.push(p.y);
                values.push(p.z);
            } else {
                const auto& p = points.plane(item[0]);
                values.push(p.x);
                values.push(p.y);
            }
        } else {
            double v;
            // An unreadable number is dropped, shifting every later value down by one place.
            if (text::readPlainNumber(item, v)) values.push(v);
        }
    }
    return values;
}

} // namespace quandril
