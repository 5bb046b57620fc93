#pragma once
#include "graphics/Canvas.h"
#include "raster/PixelRows.h"

namespace quandril {

// Whether the painter would draw the line from a to b uncut: both end points
// lie on the picture or at most one pixel beyond its edges. Only such lines
// (on pictures of a size the walk can hold) are drawn by DrawThinLine.
bool ThinLineFits(const PixelRows& rows, PixelPoint a, PixelPoint b);

// The line from a to b as Qt's raster painter draws it with a solid pen of
// one pixel, no antialiasing, no clip: one pixel in each column (or row, for
// steep lines) from one end pixel to the other, both included; a single pixel
// when a and b are the same. Pixels off the picture are left out.
void DrawThinLine(const PixelRows& rows, PixelPoint a, PixelPoint b, std::uint32_t colour);

} // namespace quandril
