#pragma once

namespace quandril {

class CommandTable;

// KOR, RAS, CLR, PEN, PFA, FIL, SCS, SCR, LPC, PAG, PNT, UMS, KXY.
void registerGraphicsWindow(CommandTable& table);

} // namespace quandril
