/*
 * Implements the vector commands of the script interpreter and binds them to their names in a
 * command table. Most commands go through withVectors, where ReadVectors turns the arguments into
 * plane or space vectors, a lambda computes with the Vec3 helpers, and InsertResultLines writes
 * the lines built by PointResultText or VariableResultText. VEK evaluates a vector term instead,
 * VNA and VFA read their own arguments, and EET and GET classify coefficient triples by which
 * values are zero.
 */
#include "numerics/VectorCommands.h"

#include "numerics/Angles.h"
#include "numerics/CommandSupport.h"
#include "numerics/IntegerReduction.h"
#include "numerics/VectorEquations.h"
#include "numerics/VectorSupport.h"
#include "numerics/VectorTerm.h"
#include "script/ArgumentReaders.h"
#include "script/Interpreter.h"
#include "script/ResultLines.h"
#include "script/TextUtil.h"

#include <algorithm>
#include <array>

namespace quandril {

namespace {

// Cosine of the angle between a and b, or nothing when one of them is zero.
// Clamped, because rounding can carry parallel vectors a hair past 1.
std::optional<double> cosineBetween(const Vec3& a, const Vec3& b) {
    const double lengths = length(a) * length(b);
    if (lengths == 0) return std::nullopt;
    return std::clamp(dot(a, b) / lengths, -1.0, 1.0);
}

double angleBetween(const Vec3& a, const Vec3& b) {
    const auto c = cosineBetween(a, b);
    return c ? std::acos(*c) * DegreesPerRadian : 0.0;
}

double parallelogramArea(const Vec3& a, const Vec3& b) {
    const auto c = cosineBetween(a, b);
    // sin(acos c) is the sine of the angle, so the area is |a||b| sin θ: for (1,0) and (0,2), c =
    // 0 and the area is 2.
    return c ? std::sin(std::acos(*c)) * length(a) * length(b) : 0.0;
}

// Reads `count` vectors and writes the result lines `makeLines` makes of them.
template <typename MakeLines>
void withVectors(Interpreter& in, const CommandCall& call, int count, VectorCases cases,
                 CountCheck check, MakeLines makeLines) {
    // ReadVectors reports its own error and returns nothing, so a count that fits no case only
    // stops the command here.
    const auto v = ReadVectors(in, SplitItems(call.args), count, cases, check);
    if (v) InsertResultLines(in, call.line, makeLines(*v));
}

using Lines = std::vector<std::string>;

void commandVEK(Interpreter& in, const CommandCall& call) {
    std::string term = call.args;
    // VEK(funtex1) and VEK(funtex2) take the term from the text variable, upper-cased for good.
    if (std::string* funtex = textVariableNamed(in, call.args)) {
        *funtex = text::upper(*funtex);
        term = *funtex;
    }
    in.errorFlag = false;
    const auto v = EvaluateVectorTerm(in, term, in.mode3D);
    // A term that gives no vector ends the command through require; the result has 3 coordinates
    // in space mode and 2 otherwise.
    if (!require(in, v.has_value())) return;
    InsertResultLines(in, call.line, {PointResultText(in, 'Z', *v, in.mode3D ? 3 : 2)});
}

void commandVSU(Interpreter& in, const CommandCall& call) {
    withVectors(in, call, 2, VectorCases::PlaneOrSpace, CountCheck::Always,
                [&](const VectorValues& v) -> Lines {
                    return {PointResultText(in, 'Z', v[0] + v[1], v.dims)};
                });
}

void commandVDI(Interpreter& in, const CommandCall& call) {
    withVectors(in, call, 2, VectorCases::PlaneOrSpace, CountCheck::Always,
                [&](const VectorValues& v) -> Lines {
                    return {PointResultText(in, 'Z', v[0] - v[1], v.dims)};
                });
}

void commandVSK(Interpreter& in, const CommandCall& call) {
    withVectors(in, call, 2, VectorCases::PlaneOrSpace, CountCheck::Always,
                [&](const VectorValues& v) -> Lines {
                    return {VariableResultText(in, "z", dot(v[0], v[1]))};
                });
}

void commandVWI(Interpreter& in, const CommandCall& call) {
    withVectors(in, call, 2, VectorCases::PlaneOrSpace, CountCheck::Always,
                [&](const VectorValues& v) -> Lines {
                    return {VariableResultText(in, "z", angleBetween(v[0], v[1]))};
                });
}

void commandVFL(Interpreter& in, const CommandCall& call) {
    withVectors(in, call, 2, VectorCases::PlaneOrSpace, CountCheck::Always,
                [&](const VectorValues& v) -> Lines {
                    return {VariableResultText(in, "z", parallelogramArea(v[0], v[1]))};
                });
}

void commandVPR(Interpreter& in, const CommandCall& call) {
    withVectors(in, call, 2, VectorCases::SpaceOnly, CountCheck::OutsideScripts,
                [&](const VectorValues& v) -> Lines {
                    const Vec3 product = cross(v[0], v[1]);
                    std::array<double, 3> reduced{product.x, product.y, product.z};
                    // Only the copy is reduced: Z shows the cross product as computed, and P shows
                    // the reduced direction.
                    ReduceToIntegers(reduced);
                    return {PointResultText(in, 'Z', product, 3),
                            PointResultText(in, 'P', {reduced[0], reduced[1], reduced[2]}, 3)};
                });
}

void commandVOL(Interpreter& in, const CommandCall& call) {
    // Outside space mode VOL returns at once, without reporting an error.
    if (!in.mode3D) return;
    withVectors(in, call, 3, VectorCases::SpaceOnly, CountCheck::OutsideScripts,
                [&](const VectorValues& v) -> Lines {
                    // The scalar triple product, the signed volume of the parallelepiped: for the
                    // unit vectors along x, y and z it is 1, and swapping two of them makes it -1.
                    return {VariableResultText(in, "z", dot(cross(v[0], v[1]), v[2]))};
                });
}

void commandVLE(Interpreter& in, const CommandCall& call) {
    withVectors(in, call, 1, VectorCases::PlaneOrSpace, CountCheck::OutsideScripts,
                [&](const VectorValues& v) -> Lines {
                    return {VariableResultText(in, "z", length(v[0]))};
                });
}

void commandVEV(Interpreter& in, const CommandCall& call) {
    withVectors(in, call, 1, VectorCases::PlaneOrSpace, CountCheck::Always,
                [&](const VectorValues& v) -> Lines {
                    const double l = length(v[0]);
                    // A zero vector gives the zero vector instead of a division by 0; (3,4) has
                    // length 5 and gives (0.6, 0.8).
                    return {PointResultText(in, 'Z', l == 0 ? Vec3{} : (1 / l) * v[0], v.dims)};
                });
}

void commandVNV(Interpreter& in, const CommandCall& call) {
    withVectors(
        in, call, 1, VectorCases::PlaneOrSpace, CountCheck::OutsideScripts,
        [&](const VectorValues& v) -> Lines {
            const Vec3& a = v[0];
            // In the plane, (a.y, -a.x) is perpendicular to a: (2,1) gives (1,-2).
            if (v.dims == 2) return {PointResultText(in, 'Z', {a.y, -a.x, 0}, 2)};
            // In space, P and Q are perpendicular to a and to each other, since a·Q = a.x²a.z +
            // a.y²a.z - a.z(a.x²+a.y²) = 0. For a along z, such as (0,0,2), both come out as the
            // zero vector.
            return {PointResultText(in, 'P', {a.y, -a.x, 0}, 3),
                    PointResultText(in, 'Q', {a.x * a.z, a.y * a.z, -(a.x * a.x + a.y * a.y)}, 3)};
        });
}

// VNA(P,A,N): the foot of P on the line (plane) through A with normal N.
void commandVNA(Interpreter& in, const CommandCall& call) {
    const auto v =
        ReadVectors(in, SplitItems(call.args), 3, VectorCases::PlaneOrSpace, CountCheck::Always);
    if (!v) return;
    const double normalLength = length((*v)[2]);
    if (!require(in, normalLength != 0)) return;
    // n is the unit normal, which the check above allows. s = n·(A-P) is the signed distance of P
    // from the line or plane, so P + s·n is the foot: P=(0,0), A=(0,2), N=(0,3) give n=(0,1), s=2,
    // foot (0,2) and z=2.
    const Vec3 n = (1 / normalLength) * (*v)[2];
    const double s = dot(n, (*v)[1] - (*v)[0]);
    InsertResultLines(in, call.line,
                      {PointResultText(in, 'Z', (*v)[0] + s * n, v->dims),
                       VariableResultText(in, "z", std::fabs(s))});
}

// VFA(A,k): the last item is the factor, a formula after variable substitution.
void commandVFA(Interpreter& in, const CommandCall& call) {
    auto items = SplitItems(call.args);
    if (!require(in, items.size() >= 2)) return;
    const std::string factorText = items.back();
    // The factor is removed before ReadVectors, so the count check sees only the vector values; at
    // least one vector item must remain.
    items.pop_back();
    const auto v = ReadVectors(in, items, 1, VectorCases::PlaneOrSpace, CountCheck::OutsideScripts);
    if (!v) return;
    const EvalResult factor = evaluateItem(in, factorText);
    if (!require(in, factor.ok())) return;
    InsertResultLines(in, call.line, {PointResultText(in, 'Z', factor.value * (*v)[0], v->dims)});
}

// The class of a coefficient triple by which of a, b, c are zero.
int tripleClass(double a, double b, double c) {
    static constexpr std::array<int, 8> classOfNonzero = {0, 4, 5, 1, 6, 2, 3, 7};
    // Bits 4, 2 and 1 mark a nonzero a, b and c, and the table maps that index to the class. With
    // a and b nonzero and c zero, the index is 6 and the class 3; all zero gives 0, and all
    // nonzero gives 7.
    return classOfNonzero[(a != 0 ? 4 : 0) + (b != 0 ? 2 : 0) + (c != 0 ? 1 : 0)];
}

// The values of the first `count` formula items; a script may give fewer
// items, and the missing ones read as 0.
std::optional<std::vector<double>> readFormulaValues(Interpreter& in, const CommandCall& call,
                                                     std::size_t count) {
    const auto items = SplitItems(call.args);
    // A wrong item count stops the command outside scripts; in a script, items beyond count are
    // ignored.
    if (!requireOutsideScripts(in, items.size() == count)) return std::nullopt;
    std::vector<double> values(count, 0.0);
    for (std::size_t i = 0; i < count && i < items.size(); ++i)
        values[i] = evaluateItem(in, items[i]).value;
    return values;
}

void commandEET(Interpreter& in, const CommandCall& call) {
    const auto v = readFormulaValues(in, call, 4);
    if (!v) return;
    InsertZResult(in, call, std::to_string(tripleClass((*v)[0], (*v)[1], (*v)[2])));
}

// GET: how two equations relate by the classes of their coefficient triples.
void commandGET(Interpreter& in, const CommandCall& call) {
    const auto v = readFormulaValues(in, call, 8);
    if (!v) return;
    const int g = tripleClass((*v)[0], (*v)[1], (*v)[2]);
    const int h = tripleClass((*v)[4], (*v)[5], (*v)[6]);
    // Different classes, or both 7, give 7; equal classes 1 to 3 give that class; any other equal
    // pair gives 0. So g=h=2 gives 2, g=2 with h=5 gives 7, and g=h=5 gives 0.
    const int relation = g != h || g == 7 ? 7 : (g >= 1 && g <= 3 ? g : 0);
    InsertZResult(in, call, std::to_string(relation));
}

} // namespace

void registerVectorCommands(CommandTable& table) {
    table.bind("VEK", &commandVEK);
    table.bind("VSU", &commandVSU);
    table.bind("VDI", &commandVDI);
    table.bind("VFA", &commandVFA);
    table.bind("VPR", &commandVPR);
    table.bind("VSK", &commandVSK);
    table.bind("VLE", &commandVLE);
    table.bind("VWI", &commandVWI);
    table.bind("VFL", &commandVFL);
    table.bind("VOL", &commandVOL);
    table.bind("VEV", &commandVEV);
    table.bind("VNV", &commandVNV);
    table.bind("VNA", &commandVNA);
    table.bind("EET", &commandEET);
    table.bind("GET", &commandGET);
    registerVectorEquations(table);
}

} // namespace quandril
