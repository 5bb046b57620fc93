/*
 * Fills one CommandTable by calling each command family's registration function in turn, from
 * graphics windows and text through numbers, complex values, vectors, data lists and linear
 * algebra to plots, plane geometry, conics and oblique projection.
 */
#include "graphics/ConicCommands.h"
#include "graphics/GraphicsTextCommands.h"
#include "graphics/GraphicsWindowCommands.h"
#include "graphics/ObliqueProjection.h"
#include "graphics/PlaneGeometry.h"
#include "graphics/PlotCommands.h"
#include "numerics/ComplexCommands.h"
#include "numerics/DataListCommands.h"
#include "numerics/LinearAlgebraCommands.h"
#include "numerics/NumberCommands.h"
#include "numerics/VectorCommands.h"
#include "script/CommandTable.h"

namespace quandril {

// Each command family binds its own names; keep one line per family.
void registerAllCommands(CommandTable& table) {
    registerGraphicsWindow(table);
    registerGraphicsText(table);
    registerNumberCommands(table);
    registerComplexCommands(table);
    registerVectorCommands(table);
    registerDataListCommands(table);
    registerLinearAlgebra(table);
    registerPlotCommands(table);
    registerPlaneGeometry(table);
    registerCircleAndConicCommands(table);
    registerObliqueProjection(table);
}

} // namespace quandril
