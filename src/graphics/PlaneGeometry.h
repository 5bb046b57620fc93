#pragma once

namespace quandril {

class CommandTable;

// The plane geometry commands: measures, lines, figures and mappings.
void registerPlaneGeometry(CommandTable& table);

// Its parts, one per file.
// SWI, STW, LNG, WIN, FLA, HAP, SWP, STP.
void registerGeometryMeasures(CommandTable& table);
// GER, LOT, GWG, SSM, SYM, SGG.
void registerGeometryLines(CommandTable& table);
// LIN, REC and the mappings SCH, DRE, SPI, STR, NSC, NDR, NSP, NST.
void registerGeometryFigures(CommandTable& table);
// PFL.
void registerGeometryArrow(CommandTable& table);

} // namespace quandril
