#include "script/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace quandril {

double checkFinite(double value) {
    if (!std::isfinite(value)) throw FloatingPointFault();
    return value;
}

namespace {

// Decimal digits of |value| and the power of ten of the first digit, taken
// from the shortest text that reads back as the same double.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

DecimalDigits shortestDigits(double magnitude) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    auto ePos = text.find('e');
    DecimalDigits d;
    for (char c : text.substr(0, ePos))
        if (c != '.') d.digits += c;
    d.exponent = std::atoi(std::string(text.substr(ePos + 1)).c_str());
    return d;
}

std::string trimZeros(std::string s) {
    if (s.find('.') == std::string::npos) return s;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

} // namespace

std::string FormatNumber(double value, int decimals) {
    checkFinite(value);
    decimals = std::clamp(decimals, 0, 14);
    DecimalDigits d = shortestDigits(std::fabs(value));
    // keep = digits that stand before the cut (integer part plus decimals)
    const int keep = d.exponent + 1 + decimals;
    std::string kept; // digits of round(|value| * 10^decimals)
    if (keep >= 0) {
        std::string digits = d.digits;
        if (static_cast<int>(digits.size()) < keep + 1) digits.resize(keep + 1, '0');
        kept = digits.substr(0, keep);
        if (digits[keep] >= '5') {
            int i = keep - 1;
            for (; i >= 0 && kept[i] == '9'; --i)
                kept[i] = '0';
            if (i >= 0)
                ++kept[i];
            else
                kept.insert(kept.begin(), '1');
        }
    }
    if (static_cast<int>(kept.size()) < decimals + 1)
        kept.insert(0, static_cast<std::size_t>(decimals + 1) - kept.size(), '0');
    std::string out = kept.substr(0, kept.size() - decimals);
    if (decimals > 0) out += '.' + kept.substr(kept.size() - decimals);
    const bool isZero = kept.find_first_not_of('0') == std::string::npos;
    if (value < 0 && !isZero) out.insert(out.begin(), '-');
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
