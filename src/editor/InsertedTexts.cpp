#include "editor/InsertedTexts.h"

#include "script/CodePages.h"
#include "script/Encoding.h"

namespace quandril::editor {

namespace {

constexpr unsigned char PaletteCodes[] = {180, 39, 150, 177, 149, 183, 215, 188, 189, 190, 182};

// The character a code stands for in the table; a blank where it would
// break the line or show nothing.
std::uint32_t tableCharacter(unsigned char code) {
    if (code == '\t' || code == '\n' || code == '\r') return ' ';
    const std::uint32_t character = CodePageCharacter(1252, code);
    return character != 0 ? character : ' ';
}

} // namespace

std::string CharacterPalette() {
    std::string out = " ";
    for (unsigned char code : PaletteCodes) {
        appendUtf8(out, CodePageCharacter(1252, code));
        out += ' ';
    }
    return out + ' ';
}

std::string SelectFragment() {
    return "select((1) Wiederholen  (0) Zur\xC3\xBC"
           "ck: s,1)\n"
           "ifeq(s,1,start1)\n"
           "ifeq(s,0,start0)\n"
           " \n";
}

std::string CharacterTable() {
    std::string out;
    for (int code = 1; code <= 255; ++code) {
        out += std::to_string(code) + '\t';
        appendUtf8(out, tableCharacter(static_cast<unsigned char>(code)));
        out += '\n';
    }
    return out;
}

} // namespace quandril::editor
