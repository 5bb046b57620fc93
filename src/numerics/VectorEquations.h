#pragma once

namespace quandril {

class CommandTable;

// The line and plane equations VGG, VEG and VNG.
void registerVectorEquations(CommandTable& table);

} // namespace quandril
