/*
 * Converts DataLists to and from text made of "x;y" lines. Writing takes its element count from
 * x[0]. Reading fills elements line by line, up to Size lines, and reads each field on its own, so
 * one bad field affects only that value.
 */
#include "numerics/DataListFile.h"

#include "script/NumberFormat.h"
#include "script/TextUtil.h"

#include <algorithm>
#include <cmath>

namespace quandril {

namespace {

double fieldValue(std::string_view field) {
    double v = 0;
    // Blanks around the field are trimmed, and an unreadable or non-finite value reads as 0.
    if (!text::readPlainNumber(text::trim(field), v) || !std::isfinite(v)) return 0.0;
    return v;
}

// The next line of `rest` without its line end; `rest` moves past it.
std::string_view takeLine(std::string_view& rest) {
    const auto end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // Without a newline the line runs to the end of the text, and rest becomes empty.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

} // namespace

std::string DataListText(const DataLists& lists, int decimals) {
    // Example: x[0] = 3.6 rounds to 4, giving five lines for elements 0 to 4. A non-finite count
    // becomes -1 and writes nothing.
    const double count = std::isfinite(lists.x[0]) ? std::nearbyint(lists.x[0]) : -1.0;
    const int last = static_cast<int>(std::clamp(count, -1.0, double(DataLists::Size - 1)));
    std::string out;
    for (int i = 0; i <= last; ++i)
        out +=
            FormatNumber(lists.x[i], decimals) + ";" + FormatNumber(lists.y[i], decimals) + "\r\n";
    return out;
}

int ReadDataListText(std::string_view fileText, DataLists& lists) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    // A leading UTF-8 byte order mark is skipped so that the first x field still parses.
    if (fileText.starts_with(ByteOrderMark)) fileText.remove_prefix(ByteOrderMark.size());
    int i = 0;
    // A trailing line end leaves rest empty, so "1;2\r\n3;4\r\n" counts 2 lines, not 3.
    for (std::string_view rest = fileText; !rest.empty() && i < DataLists::Size; ++i) {
        const std::string_view line = takeLine(rest);
        const auto semicolon = line.find(';');
        lists.x[i] = fieldValue(line.substr(0, semicolon));
        if (semicolon == std::string_view::npos) {
            lists.y[i] = 0.0;
            continue;
        }
        const std::string_view second = line.substr(semicolon + 1);
        // Only the text up to a second semicolon is read as y; any further fields are ignored.
        lists.y[i] = fieldValue(second.substr(0, second.find(';')));
    }
    return i;
}

} // namespace quandril
