#pragma once
#include <string>

// Texts that keys insert into the editor.
namespace quandril::editor {

// Shift F8: a blank, then ´ ' – ± • · × ¼ ½ ¾ ¶ each followed by a blank, and
// one more blank.
std::string CharacterPalette();

// Ctrl F8: a selection box with its two jumps, and a blank line after them.
std::string SelectFragment();

// F2: one line per character code 1..255, "code<tab>character", with the
// Windows-1252 character of the code. Tab, line feed and carriage return show
// as a blank, and so do the five codes Windows-1252 leaves undefined, which
// would otherwise be invisible control characters in the text.
std::string CharacterTable();

} // namespace quandril::editor
