#include "graphics/GeometrySupport.h"
#include "graphics/PlaneGeometry.h"
#include "numerics/Angles.h"
#include "numerics/CommandSupport.h"
#include "script/CommandTable.h"
#include "script/Interpreter.h"
#include "script/ResultLines.h"

#include <algorithm>
#include <cmath>

namespace quandril {

namespace {

// The value of a sine or cosine computed from coordinates, kept inside -1..1:
// rounding can carry collinear sides a hair past, which would make a plain
// angle fail. Not a number stays one, so a zero side is still a fault.
double unitRange(double value) {
    return std::isnan(value) ? value : std::clamp(value, -1.0, 1.0);
}

// The cosine of the angle at vertex b between ba and bc; a side of length 0
// divides 0 by 0.
double cosineAt(const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 ba = a - b;
    const Vec3 bc = c - b;
    return unitRange(dot(ba, bc) / (length(ba) * length(bc)));
}

// SWI(k): the slope angle of a line with slope k.
void commandSWI(Interpreter& in, const CommandCall& call) {
    const ValueList k = ReadNumbers(call.args, in.variables);
    if (!requireOutsideScripts(in, k.count() == 1)) return;
    InsertZValue(in, call, std::atan(k[0]) * DegreesPerRadian);
}

// STW(A,B): the slope angle of AB, whichever way AB points along x.
void commandSTW(Interpreter& in, const CommandCall& call) {
    const auto v = ReadGeometryValues(in, call, 4);
    if (!v) return;
    const Vec3 a = PlanePointAt(*v, 0);
    const Vec3 b = PlanePointAt(*v, 2);
    const double angle =
        a == b ? 0.0 : std::asin(unitRange((b.y - a.y) / length(b - a))) * DegreesPerRadian;
    InsertZValue(in, call, angle);
}

// LNG(A,B): the distance of A and B.
void commandLNG(Interpreter& in, const CommandCall& call) {
    const auto v = ReadGeometryValues(in, call, 4);
    if (v) InsertZValue(in, call, length(PlanePointAt(*v, 2) - PlanePointAt(*v, 0)));
}

// WIN(A,B,C): the angle at B; a straight angle counts as 0.
void commandWIN(Interpreter& in, const CommandCall& call) {
    const auto v = ReadGeometryValues(in, call, 6);
    if (!v) return;
    double angle =
        std::acos(cosineAt(PlanePointAt(*v, 0), PlanePointAt(*v, 2), PlanePointAt(*v, 4))) *
        DegreesPerRadian;
    if (angle == 180) angle = 0;
    InsertZValue(in, call, angle);
}

// FLA(A,B,C): the area of the triangle.
void commandFLA(Interpreter& in, const CommandCall& call) {
    const auto v = ReadGeometryValues(in, call, 6);
    if (!v) return;
    const Vec3 a = PlanePointAt(*v, 0);
    const Vec3 b = PlanePointAt(*v, 2);
    const Vec3 c = PlanePointAt(*v, 4);
    InsertZValue(in, call,
                 0.5 * length(a - b) * length(c - b) * std::sin(std::acos(cosineAt(a, b, c))));
}

// The points of HAP and SWP, from the plane or, in 3D mode, from space.
struct PointsRead {
    std::optional<ValueList> values;
    int dims = 2;
    Vec3 operator[](int i) const {
        return dims == 3 ? SpacePointAt(*values, 3 * i) : PlanePointAt(*values, 2 * i);
    }
};

PointsRead readPoints(Interpreter& in, const CommandCall& call, int points) {
    const int dims = in.mode3D ? 3 : 2;
    return {ReadGeometryValues(in, call, dims * points, {}, in.mode3D), dims};
}

// HAP(A,B): the midpoint Z.
void commandHAP(Interpreter& in, const CommandCall& call) {
    const PointsRead p = readPoints(in, call, 2);
    if (!p.values) return;
    InsertResultLines(in, call.line, {PointResultText(in, 'Z', 0.5 * (p[0] + p[1]), p.dims)});
}

// SWP(A,B,C): the centroid Z.
void commandSWP(Interpreter& in, const CommandCall& call) {
    const PointsRead p = readPoints(in, call, 3);
    if (!p.values) return;
    const Vec3 sum = p[0] + p[1] + p[2];
    InsertResultLines(in, call.line,
                      {PointResultText(in, 'Z', {sum.x / 3, sum.y / 3, sum.z / 3}, p.dims)});
}

// STP(A,B,r): the point Z at distance r from A towards B; A = B divides by 0.
void commandSTP(Interpreter& in, const CommandCall& call) {
    const auto v = ReadGeometryValues(in, call, 5, {2});
    if (!v) return;
    const Vec3 a = PlanePointAt(*v, 0);
    const Vec3 ab = PlanePointAt(*v, 2) - a;
    const Vec3 z = a + ((*v)[4] / length(ab)) * ab;
    InsertResultLines(in, call.line, {PointResultText(in, 'Z', z.x, z.y)});
}

} // namespace

void registerGeometryMeasures(CommandTable& table) {
    table.bind("SWI", &commandSWI);
    table.bind("STW", &commandSTW);
    table.bind("LNG", &commandLNG);
    table.bind("WIN", &commandWIN);
    table.bind("FLA", &commandFLA);
    table.bind("HAP", &commandHAP);
    table.bind("SWP", &commandSWP);
    table.bind("STP", &commandSTP);
}

} // namespace quandril
