/*
 * Cuts the values of the argument items into count vectors, choosing plane or space by how many
 * values came back.
 */
#include "numerics/VectorSupport.h"

#include "script/ArgumentReaders.h"
#include "script/Interpreter.h"

namespace quandril {

std::optional<VectorValues> ReadVectors(Interpreter& in, const std::vector<std::string>& items,
                                        int count, VectorCases cases, CountCheck check) {
    const ValueList values = ReadPointValues(items, in.mode3D, in.points);
    VectorValues result;
    // The plane case is tried first. With count 3, 6 values give plane vectors and 9 give space
    // vectors; with count 2, 6 values give space vectors.
    if (cases == VectorCases::PlaneOrSpace && values.count() == 2 * count) {
        result.dims = 2;
    } else if (values.count() == 3 * count) {
        result.dims = 3;
    } else if (check == CountCheck::OutsideScripts && in.scriptRunning) {
        result.dims = cases == VectorCases::SpaceOnly || in.mode3D ? 3 : 2;
    } else {
        in.ReportError();
        return std::nullopt;
    }
    for (int i = 0; i < count; ++i) {
        Vec3 v;
        for (int c = 0; c < result.dims; ++c)
            v[c] = values[i * result.dims + c];
        result.vectors.push_back(v);
    }
    return result;
}

} // namespace quandril
