#pragma once
#include "numerics/VectorMath.h"

#include <optional>
#include <string_view>

namespace quandril {

class Interpreter;

// Evaluates a vector term of VEK such as A+B*(1/2), or in space A#B: points
// by their letters, "+" and "-" between vectors, "*" between a vector and a
// number formula, "#" the cross product. Nothing when the term cannot be
// read, meets an arithmetic fault, or contains "*" and comes out as the zero vector.
std::optional<Vec3> EvaluateVectorTerm(Interpreter& in, std::string_view term, bool space);

} // namespace quandril
