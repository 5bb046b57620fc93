#include "numerics/VectorSupport.h"

#include "script/ArgumentReaders.h"
#include "script/Interpreter.h"

namespace quandril {

std::optional<VectorValues> ReadVectors(Interpreter& in, const std::vector<std::string>& items,
                                        int count, VectorCases cases, CountCheck check) {
    const ValueList values = ReadPointValues(items, in.mode3D, in.points);
    VectorValues result;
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

std::string VectorText(const Interpreter& in, const Vec3& v, int dims) {
    std::string text = "(";
    for (int c = 0; c < dims; ++c) {
        if (c > 0) text += ',';
        text += in.FormatNumber(v[c]);
    }
    return text + ')';
}

std::string PointResult(const Interpreter& in, char name, const Vec3& v, int dims) {
    return std::string("= ") + name + VectorText(in, v, dims);
}

std::string NumberResult(const Interpreter& in, const std::string& name, double value) {
    return name + " = " + in.FormatNumber(value);
}

void InsertResultLines(Interpreter& in, int commandLine, const std::vector<std::string>& lines) {
    for (std::size_t k = 0; k < lines.size(); ++k)
        in.InsertResultLine(commandLine, static_cast<int>(k) + 1, lines[k]);
}

} // namespace quandril
