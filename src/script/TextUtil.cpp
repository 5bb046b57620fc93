/*
 * Provides string helpers for the script code: trimming of blanks, tabs, CR and LF; ASCII case
 * change; removing or squeezing blanks; replacing every match; and a strict check and read of a
 * plain decimal number. trim, trimmed and trimInto share one scan, and isPlainNumber is
 * readPlainNumber with the value thrown away.
 */
#include "script/TextUtil.h"

#include <cctype>
#include <charconv>

namespace quandril::text {

namespace {
bool isBlankOrBreak(char c) {
    // Only these four characters count as blanks for trimming, so a form feed or a non-breaking
    // space stays.
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
} // namespace

std::string trim(std::string_view s) {
    std::string out;
    trimInto(s, out);
    return out;
}

std::string upper(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

std::string lower(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

std::string removeBlanks(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    for (char c : s)
        if (c != ' ') r += c;
    return r;
}

std::string squeezeBlanks(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    for (char c : s)
        if (!(c == ' ' && !r.empty() && r.back() == ' ')) r += c;
    return r;
}

// Built anew in one pass: replacing in place moves the rest of the text at
// every match.
void replaceAll(std::string& s, std::string_view from, std::string_view to) {
    // An empty pattern would match at every position, so the text is left unchanged.
    if (from.empty()) return;
    std::string::size_type pos = s.find(from);
    if (pos == std::string::npos) return;
    std::string out;
    out.reserve(s.size());
    std::string::size_type done = 0;
    // The search goes on after each replaced part, so replacement text is never searched again:
    // replacing "a" by "aa" in "aa" gives "aaaa".
    for (; pos != std::string::npos; pos = s.find(from, done)) {
        out.append(s, done, pos - done);
        out.append(to);
        done = pos + from.size();
    }
    out.append(s, done, std::string::npos);
    s = std::move(out);
}

std::string_view trimmed(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && isBlankOrBreak(s[b]))
        ++b;
    while (e > b && isBlankOrBreak(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

void trimInto(std::string_view s, std::string& out) {
    out.assign(trimmed(s));
}

bool contains(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}

bool startsWith(std::string_view s, std::string_view prefix) {
    // substr stops at the end of s, so a prefix longer than s compares unequal.
    return s.substr(0, prefix.size()) == prefix;
}

bool isPlainNumber(std::string_view s) {
    double v;
    return readPlainNumber(s, v);
}

bool readPlainNumber(std::string_view s, double& value) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0, points = 0;
    for (; i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.'); ++i)
        (s[i] == '.' ? points : digits)++;
    if (digits == 0 || points > 1) return false;
    // An exponent marker needs at least one digit after it, so "1e" and "1e+" are refused.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i)
            ++expDigits;
        if (expDigits == 0) return false;
    }
    // Any character left over refuses the text, for example "12a" or " 12", since no trimming is
    // done here.
    if (i != s.size()) return false;
    // from_chars rejects a leading '+'.
    std::string_view body = s[0] == '+' ? s.substr(1) : s;
    auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    // A value that is too large, such as "1e999", is refused instead of read as infinity.
    if (ec == std::errc::result_out_of_range) return false;
    return ec == std::errc() && ptr == body.data() + body.size();
}

bool isDigits(std::string_view s) {
    // Empty text is not a number, and a sign is not accepted.
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

} // namespace quandril::text
