#pragma once
#include "raster/PixelRows.h"

namespace quandril {

// Whether DrawPictureFrame draws the frame of this pen width (in the
// picture's pixels) on this picture: a square one of 16 to 10000 pixels a
// side and a pen of 1 to 12 pixels, the cases shown to match the painter.
bool PictureFrameFits(const PixelRows& rows, int penWidth);

// The outline of the rectangle around the whole picture, as Qt's raster
// painter strokes it without antialiasing and without brush for a solid
// pen: half the pen falls off the picture, and what stays are strips along
// the edges, (w+1)/2 pixels wide at the left and top, w/2+1 at the right
// and bottom.
void DrawPictureFrame(const PixelRows& rows, int penWidth, std::uint32_t colour);

} // namespace quandril
