/*
 * Resamples a picture to a new size by box averaging. For each target pixel, `cover` gives the run
 * of source rows and the run of source columns it spans, and the pixel becomes the per-channel
 * mean of that block. An empty source, or one with fewer pixels than width × height, gives a
 * target filled with 0xFFFFFF.
 */
#include "graphics/PictureScale.h"

#include <algorithm>
#include <cstdint>

namespace quandril {

namespace {
// The source range [first, last) that target index i of n covers in a side of size.
std::pair<int, int> cover(int i, int n, int size) {
    // The product is taken in long long so that i × size cannot overflow int. With size 10 and n
    // 3, the ranges are [0,3), [3,6) and [6,10).
    const auto first = static_cast<int>(static_cast<long long>(i) * size / n);
    const auto last = static_cast<int>(static_cast<long long>(i + 1) * size / n);
    // When enlarging, first can equal last. Raising last to first + 1 keeps every range one source
    // pixel wide, so n below is never zero. With size 3 and n 6, indexes 0 and 1 both cover [0,1).
    return {first, std::max(last, first + 1)};
}
} // namespace

Picture ScalePicture(const Picture& picture, int w, int h) {
    w = std::max(1, w);
    h = std::max(1, h);
    // Target sizes are clamped to at least 1 before the buffer is allocated.
    Picture out{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, 0xFFFFFF)};
    // Rows are read as pixels[y × width], so a buffer shorter than width × height is rejected
    // instead of being read past its end.
    if (picture.empty() ||
        picture.pixels.size() < static_cast<std::size_t>(picture.width) * picture.height)
        return out;
    for (int ty = 0; ty < h; ++ty) {
        const auto [y1, y2] = cover(ty, h, picture.height);
        for (int tx = 0; tx < w; ++tx) {
            const auto [x1, x2] = cover(tx, w, picture.width);
            std::uint64_t r = 0, g = 0, b = 0, n = 0;
            for (int y = y1; y < y2; ++y) {
                const std::uint32_t* row =
                    &picture.pixels[static_cast<std::size_t>(y) * picture.width];
                for (int x = x1; x < x2; ++x) {
                    // Channels sit in bits 16–23, 8–15 and 0–7. Any bits above 23 are dropped.
                    r += (row[x] >> 16) & 0xFF;
                    g += (row[x] >> 8) & 0xFF;
                    b += row[x] & 0xFF;
                    ++n;
                }
            }
            // Each mean is truncated by integer division, and the three channels are packed back
            // in the same layout.
            out.pixels[static_cast<std::size_t>(ty) * w + tx] =
                static_cast<std::uint32_t>(((r / n) << 16) | ((g / n) << 8) | (b / n));
        }
    }
    return out;
}

} // namespace quandril
