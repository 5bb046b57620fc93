/*
 * Registers the plane geometry commands by calling each part's registration function on the same
 * table.
 */
#include "graphics/PlaneGeometry.h"

namespace quandril {

void registerPlaneGeometry(CommandTable& table) {
    registerGeometryMeasures(table);
    registerGeometryLines(table);
    registerGeometryFigures(table);
    registerGeometryArrow(table);
}

} // namespace quandril
