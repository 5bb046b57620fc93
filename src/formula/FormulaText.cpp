#include "formula/FormulaText.h"

#include <algorithm>

namespace quandril::formula {

namespace {

constexpr std::string_view kPiText = "3.14159265358979";

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Walks the text as if its blanks were already removed and its letters upper-cased.
class CleanReader {
public:
    explicit CleanReader(std::string_view text) : text_(text) { pos_ = SkipBlanks(0); }

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Current() const { return Upper(text_[pos_]); }
    char Following() const {
        const std::size_t next = SkipBlanks(pos_ + 1);
        return next < text_.size() ? Upper(text_[next]) : '\0';
    }
    void Advance() { pos_ = SkipBlanks(pos_ + 1); }

private:
    std::size_t SkipBlanks(std::size_t from) const {
        while (from < text_.size() && text_[from] == ' ')
            ++from;
        return from;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

class LimitedWriter {
public:
    explicit LimitedWriter(char (&out)[kInputLimit]) : out_(out) {}

    bool Full() const { return length_ == kInputLimit; }
    std::size_t Length() const { return length_; }
    void Put(std::string_view text) {
        const std::size_t n = std::min(text.size(), kInputLimit - length_);
        std::copy_n(text.data(), n, out_ + length_);
        length_ += n;
    }
    void Put(char c) { out_[length_++] = c; }

private:
    char* out_;
    std::size_t length_ = 0;
};

} // namespace

std::size_t RewriteFormula(std::string_view text, char (&out)[kInputLimit]) {
    CleanReader in(text);
    LimitedWriter writer(out);
    // The replacements below cannot create or destroy a sign at the front, so
    // the leading sign can be settled first.
    if (!in.AtEnd() && in.Current() == '-') {
        writer.Put("(-1)*");
        in.Advance();
    } else if (!in.AtEnd() && in.Current() == '+') {
        in.Advance();
    }
    // One left-to-right pass does the three global replacements: none of them
    // produces text another one would match.
    while (!in.AtEnd() && !writer.Full()) {
        const char c = in.Current();
        const char next = in.Following();
        std::string_view replacement;
        if (c == 'P' && next == 'I') {
            replacement = kPiText;
        } else if (c == '(' && next == '-') {
            replacement = "((0-1)*";
        } else if (c == '(' && next == '+') {
            replacement = "((0+1)*";
        }
        if (replacement.empty()) {
            writer.Put(c);
            in.Advance();
        } else {
            writer.Put(replacement);
            in.Advance();
            in.Advance();
        }
    }
    return writer.Length();
}

} // namespace quandril::formula
