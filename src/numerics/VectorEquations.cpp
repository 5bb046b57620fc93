#include "numerics/VectorEquations.h"

#include "numerics/IntegerReduction.h"
#include "numerics/VectorSupport.h"
#include "script/ArgumentReaders.h"
#include "script/Interpreter.h"
#include "script/ResultLines.h"

#include <array>
#include <span>

namespace quandril {

namespace {

// "a * x + b * y  =  c" or "a * x + b * y + c * z  =  d": the coefficients,
// then the constant.
std::string EquationText(const Interpreter& in, std::span<const double> numbers) {
    static constexpr std::array<char, 3> names = {'x', 'y', 'z'};
    const std::size_t coefficients = numbers.size() - 1;
    std::string text;
    for (std::size_t i = 0; i < coefficients; ++i) {
        text += in.FormatNumber(numbers[i]) + " * " + names[i];
        text += i + 1 < coefficients ? " + " : "  =  ";
    }
    return text + in.FormatNumber(numbers[coefficients]);
}

// A plane in space: normal and constant, reduced to whole numbers where possible.
struct Plane {
    std::array<double, 4> numbers;

    Plane(const Vec3& normal, const Vec3& point)
        : numbers{normal.x, normal.y, normal.z, dot(normal, point)} {
        ReduceToIntegers(numbers);
    }
    Vec3 normal() const { return {numbers[0], numbers[1], numbers[2]}; }
    double constant() const { return numbers[3]; }
};

// The equation lines of a plane: the equation (with a blank in front when
// `blank`), the normal as point `normalName`, the constant as variable `constantName`.
std::vector<std::string> planeLines(const Interpreter& in, const Plane& plane, bool blank,
                                    char normalName, const std::string& constantName) {
    const std::string lead = blank ? " " : "";
    return {lead + EquationText(in, plane.numbers),
            PointResultText(in, normalName, plane.normal(), 3),
            " " + VariableResultText(in, constantName, plane.constant())};
}

void setFuntex(Interpreter& in, std::string& funtex, const std::string& equation) {
    if (in.scriptRunning) funtex = equation;
}

// VGG(A,B): the line AB in space as the meet of two planes.
void commandVGG(Interpreter& in, const CommandCall& call) {
    if (!in.mode3D) return;
    const auto v = ReadVectors(in, SplitItems(call.args), 2, VectorCases::SpaceOnly,
                               CountCheck::OutsideScripts);
    if (!v) return;
    const Vec3& a = (*v)[0];
    const Vec3 d = (*v)[1] - a;
    const Plane first({d.y, -d.x, 0}, a);
    const Plane second({d.x * d.z, d.y * d.z, -(d.x * d.x + d.y * d.y)}, a);
    std::vector<std::string> lines = planeLines(in, first, true, 'P', "p");
    const auto more = planeLines(in, second, true, 'Q', "q");
    lines.insert(lines.end(), more.begin(), more.end());
    InsertResultLines(in, call.line, lines);
    setFuntex(in, in.script.funtex1, lines[0].substr(1));
    setFuntex(in, in.script.funtex2, lines[3].substr(1));
}

// VEG(A,B,C): the plane through three points.
void commandVEG(Interpreter& in, const CommandCall& call) {
    if (!in.mode3D) return;
    const auto v = ReadVectors(in, SplitItems(call.args), 3, VectorCases::SpaceOnly,
                               CountCheck::OutsideScripts);
    if (!v) return;
    const Vec3& a = (*v)[0];
    const Plane plane(cross((*v)[1] - a, (*v)[2] - a), a);
    const auto lines = planeLines(in, plane, true, 'Z', "z");
    InsertResultLines(in, call.line, lines);
    setFuntex(in, in.script.funtex1, lines[0].substr(1));
}

// VNG(A,N): the line (plane) through A with normal N.
void commandVNG(Interpreter& in, const CommandCall& call) {
    const auto v =
        ReadVectors(in, SplitItems(call.args), 2, VectorCases::PlaneOrSpace, CountCheck::Always);
    if (!v) return;
    const Vec3& a = (*v)[0];
    const Vec3& n = (*v)[1];
    std::vector<std::string> lines;
    if (v->dims == 3) {
        lines = planeLines(in, Plane(n, a), false, 'Z', "z");
    } else {
        std::array<double, 3> line{n.x, n.y, dot(n, a)};
        ReduceToIntegers(line);
        lines = {EquationText(in, line), PointResultText(in, 'Z', {line[0], line[1], 0}, 2),
                 " " + VariableResultText(in, "z", line[2])};
    }
    InsertResultLines(in, call.line, lines);
    setFuntex(in, in.script.funtex1, lines[0]);
}

} // namespace

void registerVectorEquations(CommandTable& table) {
    table.bind("VGG", &commandVGG);
    table.bind("VEG", &commandVEG);
    table.bind("VNG", &commandVNG);
}

} // namespace quandril
