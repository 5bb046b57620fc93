#pragma once
#include <optional>
#include <string>
#include <string_view>

// What the editor reads from input boxes, clicked lines and chosen paths.
namespace quandril::editor {

// The number N of a library line "#N: title"; nullopt for a line without
// "#" and ":" or without a whole number between them.
std::optional<int> LibraryScriptNumber(std::string_view clickedLine);

// Decimal places 0..14; anything else gives the default 2.
int ParseDecimalPlaces(std::string_view answer);

// The first picture number of saving instead of printing; not a number gives 0.
int ParsePictureNumber(std::string_view answer);

// The columns of the left margin, negative to remove; anything that is not a
// whole number, or more columns than any line could sensibly need, gives 0.
int ParseMarginColumns(std::string_view answer);

// A file name typed for saving: ".txt" added when it has no ".", nullopt when
// its extension is neither ".txt" nor ".rtf" (or it is empty).
std::optional<std::string> CompleteSaveName(std::string_view answer);

// The first ".." of a chosen path loses its second dot.
std::string RemoveDoubleDot(std::string_view path);

} // namespace quandril::editor
