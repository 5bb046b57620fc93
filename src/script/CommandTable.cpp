/*
 * Keeps the map from every known three-letter command name to its handler. The constructor fills
 * the map from the static name list with a handler that does nothing, so isKnown is true for every
 * listed name before any family calls bind. bind only replaces handlers of names already present,
 * and handler tells an unknown name (null) apart from a known but unbound one (the no-op).
 */
#include "script/CommandTable.h"

#include <stdexcept>

namespace quandril {

namespace {
void doNothing(Interpreter&, const CommandCall&) {}
} // namespace

const std::vector<std::string>& CommandTable::names() {
    // Built once on the first call; a name listed twice would keep a single map entry, since
    // emplace ignores the duplicate.
    static const std::vector<std::string> all = {
        // graphics window
        "KOR", "RAS", "CLR", "PEN", "PFA", "FIL", "SCS", "SCR", "LPC", "PAG", "PNT", "UMS", "KXY",
        // text in graphics
        "TXN", "TXR", "TXG", "TXF", "TXT", "TEX", "TXZ", "TXV", "LIB", "WIB",
        // function plots and calculus
        "FUN", "FNA", "FNT", "AFF", "BEW", "DIF", "INT", "NUL", "TKP", "TNG", "SFF", "GAU", "IBO",
        "IBX", "IBY",
        // plane geometry
        "LNG", "WIN", "FLA", "HAP", "SWP", "REC", "GER", "GWG", "STW", "SWI", "STP", "LOT", "SSM",
        "SYM", "LIN", "SCH", "DRE", "SPI", "STR", "NSC", "NDR", "NSP", "NST", "PFL", "SGG",
        // circles and conic sections
        "KRS", "KRU", "KRI", "KSE", "KBO", "EBO", "BOG", "RVE", "ELL", "HYP", "PAR", "EL2", "HY2",
        "PA1", "SKG", "SKK",
        // oblique projection
        "SRD", "SRK",
        // number commands
        "DEZ", "ROU", "CUT", "ZZF", "HZF", "MOD", "KOM", "GGT", "KGV", "PFT", "PFZ", "ZUF", "IND",
        "MIN", "MAX", "KAL", "DZN", "NZD", "MLD",
        // linear algebra
        "DET", "LGS", "LG2", "LG3", "LG4", "QUA",
        // complex numbers
        "KPX", "ADD", "SUB", "MUL", "DIV", "POT", "WUR", "POL", "BIN",
        // vectors
        "VEK", "VSU", "VDI", "VFA", "VPR", "VSK", "VLE", "VWI", "VFL", "VOL", "VEV", "VNV", "VNA",
        "VGG", "VEG", "VNG", "EET", "GET",
        // data lists
        "SXY", "LXY", "DXY", "WXY", "RXY"};
    return all;
}

CommandTable::CommandTable() {
    for (const auto& name : names())
        handlers_.emplace(name, &doNothing);
}

bool CommandTable::isKnown(std::string_view name) const {
    // The transparent comparator std::less<> lets a string_view be looked up without building a
    // std::string.
    return handlers_.find(name) != handlers_.end();
}

void CommandTable::bind(std::string_view name, CommandHandler handler) {
    auto it = handlers_.find(name);
    // Throws rather than inserting, so the table never holds more than the listed names.
    if (it == handlers_.end()) throw std::logic_error("unknown command " + std::string(name));
    it->second = handler;
}

CommandHandler CommandTable::handler(std::string_view name) const {
    auto it = handlers_.find(name);
    return it == handlers_.end() ? nullptr : it->second;
}

} // namespace quandril
