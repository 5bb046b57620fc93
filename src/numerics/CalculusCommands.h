#pragma once

namespace quandril {

class CommandTable;

// DIF, INT, NUL, GAU, IBO, IBX, IBY (bound by registerPlotCommands).
void registerCalculusCommands(CommandTable& table);

} // namespace quandril
