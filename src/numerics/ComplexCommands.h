#pragma once

namespace quandril {

class CommandTable;

// KPX and the single operations on points read as complex numbers; each
// writes its result as the point Z.
void registerComplexCommands(CommandTable& table);

} // namespace quandril
