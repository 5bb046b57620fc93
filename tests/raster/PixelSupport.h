#pragma once
#include "graphics/Canvas.h"

#include <functional>

namespace quandril::test {

inline bool isDark(Colour c) {
    return c.r + c.g + c.b < 200;
}

// Pixels of the canvas inside x1..x2, y1..y2 (inclusive) that satisfy the test.
inline int countPixels(const Canvas& canvas, int x1, int y1, int x2, int y2,
                       const std::function<bool(Colour)>& test) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (test(canvas.pixel(x, y))) ++n;
    return n;
}

inline int countColour(const Canvas& canvas, int x1, int y1, int x2, int y2, Colour colour) {
    return countPixels(canvas, x1, y1, x2, y2, [&](Colour c) { return c == colour; });
}

} // namespace quandril::test
