#pragma once
#include "numerics/VectorMath.h"

#include <algorithm>
#include <array>
#include <vector>

namespace quandril {

// The vertices of the last LIN. The next polygon command (NSC, NDR, NSP, NST)
// maps them once and consumes the memory; a second one without a new LIN
// finds it invalid and does nothing.
class PolygonMemory {
public:
    // 100 argument items give at most 200 coordinates.
    static constexpr int MaxValues = 200;

    // Keeps x1, y1, x2, y2, ... (at most MaxValues of them) and makes the
    // memory valid. An odd trailing value is kept but belongs to no vertex.
    void store(const std::vector<double>& values) {
        valueCount_ = std::min(static_cast<int>(values.size()), MaxValues);
        std::copy_n(values.begin(), valueCount_, coordinates_.begin());
        valid_ = true;
    }
    void consume() { valid_ = false; }

    bool valid() const { return valid_; }
    int valueCount() const { return valueCount_; }
    int vertexCount() const { return valueCount_ / 2; }
    // Vertex i, counted from 0.
    Vec3 vertex(int i) const { return {coordinates_[2 * i], coordinates_[2 * i + 1], 0.0}; }

    // Closed: the first vertex equals the last one exactly.
    bool closed() const {
        const int n = vertexCount();
        return n > 0 && vertex(0) == vertex(n - 1);
    }

    // The point name of the image of vertex i (from 0). The names continue the
    // alphabet after the distinct vertices, as if they were A, B, ...: after
    // LIN(A,B,C) the images are D, E, F, after LIN(A,B,C,A) D, E, F, G. Names
    // past Z stay Z.
    char imageName(int i) const {
        const int first = 'A' + vertexCount() - (closed() ? 1 : 0);
        return static_cast<char>(std::min(first + i, static_cast<int>('Z')));
    }

private:
    int valueCount_ = 0;
    std::array<double, MaxValues> coordinates_{};
    bool valid_ = false;
};

} // namespace quandril
