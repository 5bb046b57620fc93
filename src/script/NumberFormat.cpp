#include "script/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace quandril {

double checkFinite(double value) {
    if (!std::isfinite(value)) throw FloatingPointFault();
    return value;
}

namespace {

// Decimal digits of |value| and the power of ten of the first digit, taken
// from the shortest text that reads back as the same double.
struct DecimalDigits {
    char digits[24];
    int count = 0;
    int exponent = 0;
};

DecimalDigits shortestDigits(double magnitude) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const auto ePos = text.find('e');
    DecimalDigits d;
    for (char c : text.substr(0, ePos))
        if (c != '.') d.digits[d.count++] = c;
    const std::string_view exponent = text.substr(ePos + 1);
    const bool negative = exponent[0] == '-';
    const std::size_t from = exponent[0] == '-' || exponent[0] == '+' ? 1 : 0;
    std::from_chars(exponent.data() + from, exponent.data() + exponent.size(), d.exponent);
    if (negative) d.exponent = -d.exponent;
    return d;
}

std::string trimZeros(std::string s) {
    if (s.find('.') == std::string::npos) return s;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// Whole numbers below 2^53 are their own shortest digits: counters and
// results of loops are written without the general rounding.
std::string formatWhole(double value, int decimals) {
    char buf[40];
    const auto magnitude = static_cast<std::int64_t>(std::fabs(value));
    char* end = std::to_chars(buf, buf + 20, magnitude).ptr;
    if (decimals > 0) {
        *end++ = '.';
        end = std::fill_n(end, decimals, '0');
    }
    std::string out;
    if (value < 0) out += '-';
    out.append(buf, end);
    return out;
}

} // namespace

std::string FormatNumber(double value, int decimals) {
    checkFinite(value);
    decimals = std::clamp(decimals, 0, 14);
    if (std::fabs(value) < 0x1p53 && value == std::trunc(value) && value != 0)
        return formatWhole(value, decimals);
    const DecimalDigits d = shortestDigits(std::fabs(value));
    // The digits of round(|value| * 10^decimals), at least decimals + 1 of
    // them, right-aligned in kept[0 .. 400).
    constexpr int Room = 400;
    char kept[Room];
    int first = Room; // kept[first .. Room) are the digits
    // keep = digits that stand before the cut (integer part plus decimals)
    const int keep = d.exponent + 1 + decimals;
    if (keep >= 0) {
        auto digitAt = [&](int i) { return i < d.count ? d.digits[i] : '0'; };
        first = Room - keep;
        for (int i = 0; i < keep; ++i)
            kept[first + i] = digitAt(i);
        if (digitAt(keep) >= '5') {
            int i = Room - 1;
            for (; i >= first && kept[i] == '9'; --i)
                kept[i] = '0';
            if (i >= first)
                ++kept[i];
            else
                kept[--first] = '1';
        }
    }
    while (Room - first < decimals + 1)
        kept[--first] = '0';
    bool isZero = true;
    for (int i = first; i < Room; ++i)
        isZero = isZero && kept[i] == '0';
    std::string out;
    if (value < 0 && !isZero) out += '-';
    out.append(kept + first, kept + Room - decimals);
    if (decimals > 0) {
        out += '.';
        out.append(kept + Room - decimals, kept + Room);
    }
    return out;
}

std::string FormatNumberTrimmed(double value, int decimals) {
    return trimZeros(FormatNumber(value, decimals));
}

namespace {

// The value with 16 decimals, trailing zeros and a trailing "." cut, written
// to out; returns the length.
std::size_t compactText(double value, char (&out)[400]) {
    checkFinite(value);
    const auto written = std::to_chars(out, out + sizeof out, value, std::chars_format::fixed, 16);
    std::size_t n = static_cast<std::size_t>(written.ptr - out);
    while (out[n - 1] == '0')
        --n;
    if (out[n - 1] == '.') --n;
    if (n == 2 && out[0] == '-' && out[1] == '0') {
        out[0] = '0';
        n = 1;
    }
    return n;
}

} // namespace

std::string CompactNumber(double value) {
    char buf[400];
    return std::string(buf, compactText(value, buf));
}

double CompactValue(double value) {
    // Whole numbers below 2^53 are written as they are and read back alike.
    if (std::fabs(value) < 0x1p53 && value == std::trunc(value)) return value == 0 ? 0.0 : value;
    char buf[400];
    const std::size_t n = compactText(value, buf);
    double read = 0;
    std::from_chars(buf, buf + n, read);
    return read;
}

} // namespace quandril
