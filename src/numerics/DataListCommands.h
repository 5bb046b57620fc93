#pragma once

namespace quandril {

class CommandTable;

// SXY, LXY, DXY, WXY and RXY.
void registerDataListCommands(CommandTable& table);

} // namespace quandril
