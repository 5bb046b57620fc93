#include "numerics/DataListCommands.h"

#include "numerics/CommandSupport.h"
#include "numerics/DataListFile.h"
#include "script/AtomicFile.h"
#include "script/Interpreter.h"
#include "script/ResultLines.h"
#include "script/TextUtil.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>

namespace quandril {

namespace {

const std::string DefaultFileName = "xyfile";
const std::string FileNamePrompt = "xyfile*.txt (* = beliebige Nummer)\n"
                                   "mit den Zahlenwerten  X; Y  ......\n ";
// A data-list file of 101 lines is a few kilobytes; reading stops here so
// that a huge file given by mistake costs no more than this.
constexpr std::streamsize MaxFileBytes = 1 << 20;

// The one number of SXY, LXY and DXY, rounded; nothing (after the error) when
// the argument is not one number.
std::optional<double> readRoundedNumber(Interpreter& in, const CommandCall& call) {
    const auto value = readSingleNumber(in, call.args);
    if (!require(in, value.has_value())) return std::nullopt;
    return std::nearbyint(*value);
}

// The list index the argument names, or nothing when it lies outside the lists.
std::optional<int> readIndex(Interpreter& in, const CommandCall& call) {
    const auto k = readRoundedNumber(in, call);
    if (!k || *k < 0 || *k >= DataLists::Size) return std::nullopt;
    return static_cast<int>(*k);
}

void commandSXY(Interpreter& in, const CommandCall& call) {
    if (const auto k = readIndex(in, call)) {
        in.dataLists.x[*k] = in.variables.of('x');
        in.dataLists.y[*k] = in.variables.of('y');
    }
}

void commandLXY(Interpreter& in, const CommandCall& call) {
    const auto k = readIndex(in, call);
    if (!k) return;
    InsertResultLines(in, call.line,
                      {VariableResultText(in, "x", in.dataLists.x[*k]),
                       VariableResultText(in, "y", in.dataLists.y[*k])});
}

void commandDXY(Interpreter& in, const CommandCall& call) {
    if (const auto k = readRoundedNumber(in, call); k && *k == 0) in.dataLists.clear();
}

// Asks for the file name; ".txt" is added to a name without ".".
std::filesystem::path askDataListPath(Interpreter& in, const std::string& caption) {
    in.host.processEvents();
    std::string name = text::trim(
        in.host.inputBox(caption, FileNamePrompt, DefaultFileName).value_or(DefaultFileName));
    if (name.find('.') == std::string::npos) name += ".txt";
    return std::filesystem::path(in.dataLists.folder) / name;
}

// A file that cannot be written keeps its old content and sets the error flag.
void commandWXY(Interpreter& in, const CommandCall&) {
    const auto path = askDataListPath(in, "Speichern eines Textfiles");
    in.errorFlag = false;
    std::string reason;
    if (!WriteFileAtomically(path.string(), DataListText(in.dataLists, in.decimalPlaces), reason))
        in.errorFlag = true;
}

void commandRXY(Interpreter& in, const CommandCall&) {
    const auto path = askDataListPath(in, "Laden eines Textfiles");
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        in.errorFlag = true;
        in.host.showMessage("\"" + DefaultFileName + "\"nicht gefunden !");
        return;
    }
    in.errorFlag = false;
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        in.errorFlag = true;
        return;
    }
    std::string content(static_cast<std::size_t>(MaxFileBytes), '\0');
    file.read(content.data(), MaxFileBytes);
    if (file.bad() || (file.fail() && !file.eof())) {
        in.errorFlag = true;
        return;
    }
    content.resize(static_cast<std::size_t>(file.gcount()));
    ReadDataListText(content, in.dataLists);
}

} // namespace

void registerDataListCommands(CommandTable& table) {
    table.bind("SXY", &commandSXY);
    table.bind("LXY", &commandLXY);
    table.bind("DXY", &commandDXY);
    table.bind("WXY", &commandWXY);
    table.bind("RXY", &commandRXY);
}

} // namespace quandril
