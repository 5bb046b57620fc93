#pragma once

namespace quandril {

class CommandTable;

// VEK, VSU, VDI, VFA, VPR, VSK, VLE, VWI, VFL, VOL, VEV, VNV, VNA, VGG, VEG,
// VNG, EET and GET.
void registerVectorCommands(CommandTable& table);

} // namespace quandril
