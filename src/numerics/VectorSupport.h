#pragma once
#include "numerics/VectorMath.h"

#include <optional>
#include <string>
#include <vector>

namespace quandril {

class Interpreter;

// Which cases a vector command knows.
enum class VectorCases { PlaneOrSpace, SpaceOnly };

// What a vector command does with a value count that fits none of its cases.
enum class CountCheck {
    Always,         // an evaluation error, in a script too
    OutsideScripts, // an error outside scripts; a script goes on in the case of the
                    // point mode with the values it got (missing ones read as 0)
};

// The argument values cut into vectors of the case the count chose.
struct VectorValues {
    int dims = 2;
    std::vector<Vec3> vectors;
    const Vec3& operator[](int i) const { return vectors[static_cast<std::size_t>(i)]; }
};

// Reads the items as points and numbers (points of the table the point mode
// selects) and cuts the values into `count` vectors: 2 values each for the
// plane case, 3 for the space case. Reports the error and returns nothing
// when the count fits no case under the check.
std::optional<VectorValues> ReadVectors(Interpreter& in, const std::vector<std::string>& items,
                                        int count, VectorCases cases, CountCheck check);

} // namespace quandril
