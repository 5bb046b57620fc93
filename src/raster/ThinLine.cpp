#include "raster/ThinLine.h"

#include <cstdlib>
#include <utility>

namespace quandril {

namespace {

bool reaches(int v, int size) {
    return v >= -1 && v <= size + 1;
}

// Walks the longer axis from `along` for `length` pixels; the other coordinate
// follows in 16.16 fixed point with the painter's step (truncated towards zero)
// and start (half a step ahead on rising lines, none on falling ones).
template <bool AlongX>
void walk(const PixelRows& rows, int along, int across, int length, int rise,
          std::uint32_t colour) {
    const int step =
        length == 0 ? 0 : static_cast<int>((static_cast<std::int64_t>(rise) * 65536) / length);
    int fixed = across * 65536 + (step > 0 ? step - step / 2 : 0);
    for (int i = 0; i <= length; ++i, fixed += step) {
        const int x = AlongX ? along + i : fixed >> 16;
        const int y = AlongX ? fixed >> 16 : along + i;
        if (static_cast<unsigned>(x) < static_cast<unsigned>(rows.width) &&
            static_cast<unsigned>(y) < static_cast<unsigned>(rows.height))
            rows.first[y * rows.stride + x] = colour;
    }
}

} // namespace

bool ThinLineFits(const PixelRows& rows, PixelPoint a, PixelPoint b) {
    // The walk's fixed point holds coordinates below 32768.
    constexpr int Largest = 32000;
    return rows.width <= Largest && rows.height <= Largest && reaches(a.x, rows.width) &&
           reaches(b.x, rows.width) && reaches(a.y, rows.height) && reaches(b.y, rows.height);
}

void DrawThinLine(const PixelRows& rows, PixelPoint a, PixelPoint b, std::uint32_t colour) {
    const int dx = std::abs(b.x - a.x);
    const int dy = std::abs(b.y - a.y);
    if (dx >= dy) {
        if (b.x < a.x) std::swap(a, b);
        walk<true>(rows, a.x, a.y, dx, b.y - a.y, colour);
    } else {
        if (b.y < a.y) std::swap(a, b);
        walk<false>(rows, a.y, a.x, dy, b.x - a.x, colour);
    }
}

} // namespace quandril
