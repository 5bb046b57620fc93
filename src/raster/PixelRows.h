#pragma once
#include <cstddef>
#include <cstdint>

namespace quandril {

// The pixels of a 32-bit picture, written in place.
struct PixelRows {
    std::uint32_t* first = nullptr; // the top-left pixel
    std::ptrdiff_t stride = 0;      // pixels from one row to the next
    int width = 0;
    int height = 0;

    // Sets the pixels x1..x2-1 of the rows y1..y2-1.
    void fill(int x1, int y1, int x2, int y2, std::uint32_t colour) const {
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                first[y * stride + x] = colour;
    }
};

} // namespace quandril
