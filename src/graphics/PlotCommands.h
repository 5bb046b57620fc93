#pragma once

namespace quandril {

class CommandTable;

// FUN, FNA, FNT, AFF, BEW, TKP, TNG, SFF and the calculus commands DIF, INT,
// NUL, GAU, IBO, IBX, IBY.
void registerPlotCommands(CommandTable& table);

} // namespace quandril
