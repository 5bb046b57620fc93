/*
 * Maps text drawn in the Symbol font to UTF-8. `isSymbolFont` recognises the font name after
 * trimming and upper-casing, and `SymbolText` replaces each character found in the table with its
 * UTF-8 form.
 */
#include "graphics/SymbolFont.h"

#include "script/TextUtil.h"

namespace quandril {

namespace {

// The characters of the Symbol encoding that differ from ASCII, by code.
struct SymbolCharacter {
    char latin;
    const char* shown; // UTF-8
};

// Each entry pairs a single ASCII character with the UTF-8 string drawn in its place.
constexpr SymbolCharacter SymbolCharacters[] = {
    {'"', "∀"}, {'$', "∃"}, {'\'', "∋"}, {'*', "∗"}, {'-', "−"}, {'@', "≅"}, {'^', "⊥"}, {'`', "‾"},
    {'~', "∼"}, {'A', "Α"}, {'B', "Β"},  {'C', "Χ"}, {'D', "Δ"}, {'E', "Ε"}, {'F', "Φ"}, {'G', "Γ"},
    {'H', "Η"}, {'I', "Ι"}, {'J', "ϑ"},  {'K', "Κ"}, {'L', "Λ"}, {'M', "Μ"}, {'N', "Ν"}, {'O', "Ο"},
    {'P', "Π"}, {'Q', "Θ"}, {'R', "Ρ"},  {'S', "Σ"}, {'T', "Τ"}, {'U', "Υ"}, {'V', "ς"}, {'W', "Ω"},
    {'X', "Ξ"}, {'Y', "Ψ"}, {'Z', "Ζ"},  {'a', "α"}, {'b', "β"}, {'c', "χ"}, {'d', "δ"}, {'e', "ε"},
    {'f', "φ"}, {'g', "γ"}, {'h', "η"},  {'i', "ι"}, {'j', "ϕ"}, {'k', "κ"}, {'l', "λ"}, {'m', "μ"},
    {'n', "ν"}, {'o', "ο"}, {'p', "π"},  {'q', "θ"}, {'r', "ρ"}, {'s', "σ"}, {'t', "τ"}, {'u', "υ"},
    {'v', "ϖ"}, {'w', "ω"}, {'x', "ξ"},  {'y', "ψ"}, {'z', "ζ"},
};

// Linear scan that returns the first matching entry. A character not in the table gives nullptr,
// which makes the caller keep it.
const char* shownAs(char c) {
    for (const auto& s : SymbolCharacters)
        if (s.latin == c) return s.shown;
    return nullptr;
}

} // namespace

bool isSymbolFont(std::string_view fontName) {
    // " symbol " and "Symbol" both match.
    return text::upper(text::trim(fontName)) == "SYMBOL";
}

std::string SymbolText(std::string_view text) {
    std::string out;
    // Works byte by byte. Since every table key is ASCII, the bytes of multi-byte UTF-8 input find
    // no entry and pass through unchanged.
    for (char c : text) {
        const char* shown = shownAs(c);
        if (shown)
            out += shown;
        else
            out += c;
    }
    return out;
}

} // namespace quandril
