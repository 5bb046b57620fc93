/*
 * Turns typed or clicked text into the editor's numbers and file names, each parser falling back
 * to a default or nullopt instead of failing.
 */
#include "editor/EditorAnswers.h"

#include "script/TextUtil.h"

#include <charconv>

namespace quandril::editor {

namespace {

constexpr int MaxDecimalPlaces = 14;
constexpr int DefaultDecimalPlaces = 2;
constexpr int MaxMarginColumns = 1000;

// A whole number, optionally signed, with nothing else but blanks around it.
std::optional<int> wholeNumber(std::string_view answer) {
    // Example: " +12 " gives 12 and "-3" gives -3, while "12a", an empty answer or a number beyond
    // int give nullopt because from_chars then errs or stops early.
    const std::string trimmed = text::trim(answer);
    const char* first = trimmed.data();
    const char* last = first + trimmed.size();
    if (first != last && *first == '+') ++first;
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

} // namespace

std::optional<int> LibraryScriptNumber(std::string_view clickedLine) {
    const std::string line = text::trim(clickedLine);
    const std::size_t colon = line.find(':');
    // A colon at index 0 is refused before colon - 1 is taken. Example: "#12: Title" reads the
    // text between index 1 and the colon, "12".
    if (line.find('#') == std::string::npos || colon == std::string::npos || colon < 1)
        return std::nullopt;
    return wholeNumber(std::string_view(line).substr(1, colon - 1));
}

int ParseDecimalPlaces(std::string_view answer) {
    const std::optional<int> places = wholeNumber(answer);
    return places && *places >= 0 && *places <= MaxDecimalPlaces ? *places : DefaultDecimalPlaces;
}

int ParsePictureNumber(std::string_view answer) {
    return wholeNumber(answer).value_or(0);
}

int ParseMarginColumns(std::string_view answer) {
    const std::optional<int> columns = wholeNumber(answer);
    return columns && *columns >= -MaxMarginColumns && *columns <= MaxMarginColumns ? *columns : 0;
}

std::optional<std::string> CompleteSaveName(std::string_view answer) {
    const std::string name = text::trim(answer);
    if (name.empty()) return std::nullopt;
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return name + ".txt";
    // Compared in lower case but returned as typed, so "Notes.TXT" stays; "notes." has the
    // extension "." and is refused.
    const std::string extension = text::lower(name.substr(dot));
    if (extension != ".txt" && extension != ".rtf") return std::nullopt;
    return name;
}

std::string RemoveDoubleDot(std::string_view path) {
    std::string out(path);
    const std::size_t at = out.find("..");
    // Example: "a..txt" becomes "a.txt"; later pairs stay.
    if (at != std::string::npos) out.erase(at + 1, 1);
    return out;
}

} // namespace quandril::editor
