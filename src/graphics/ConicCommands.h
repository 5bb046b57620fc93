#pragma once

namespace quandril {

class CommandTable;

// KRS, KRU, KRI, KSE, KBO, EBO, BOG, RVE, ELL, HYP, PAR, EL2, HY2, PA1, SKG, SKK.
void registerCircleAndConicCommands(CommandTable& table);

// The parts of the family in their own files.
void bindCircleCommands(CommandTable& table);      // circles, arcs, sectors, polygons
void bindCircleIntersections(CommandTable& table); // SKG, SKK

} // namespace quandril
