#pragma once

namespace quandril {

class CommandTable;

// DET, LGS, LG2, LG3, LG4 and QUA.
void registerLinearAlgebra(CommandTable& table);

} // namespace quandril
