/*
 * Checks whether a frame suits direct pixel drawing, and draws it as four solid strips along the
 * picture's edges.
 */
#include "raster/PictureFrame.h"

namespace quandril {

bool PictureFrameFits(const PixelRows& rows, int penWidth) {
    return rows.width == rows.height && rows.width >= 16 && rows.width <= 10000 && penWidth >= 1 &&
           penWidth <= 12;
}

void DrawPictureFrame(const PixelRows& rows, int penWidth, std::uint32_t colour) {
    const int w = rows.width, h = rows.height;
    // Pen 2 gives near 1 and far 2; the side strips run only between the top and bottom strips.
    const int near = (penWidth + 1) / 2;
    const int far = penWidth / 2 + 1;
    rows.fill(0, 0, w, near, colour);
    rows.fill(0, h - far, w, h, colour);
    rows.fill(0, near, near, h - far, colour);
    rows.fill(w - far, near, w, h - far, colour);
}

} // namespace quandril
