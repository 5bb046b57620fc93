// KRS, KRU, KRI, KSE, KBO, EBO, BOG, RVE: circles, arcs, sectors and regular polygons.
#include "graphics/ConicCommands.h"
#include "graphics/ConicPlotter.h"
#include "graphics/GeometrySupport.h"
#include "numerics/Angles.h"
#include "numerics/CommandSupport.h"
#include "numerics/LinearSolver.h"
#include "script/Interpreter.h"
#include "script/NumberFormat.h"
#include "script/ResultLines.h"

#include <algorithm>
#include <cmath>

namespace quandril {

namespace {

constexpr double MaxPolygonCorners = 256;
// The abscissa that stands for a ray along the x axis in BOG.
constexpr double FarAbscissa = 1000000;

// The point at distance r from m in the direction of the angle.
Vec3 onCircle(const Vec3& m, double r, double degrees) {
    return {m.x + r * std::cos(Radians(degrees)), m.y + r * std::sin(Radians(degrees)), 0.0};
}

// The circle about m with the pixel radius of abs(r), with the current pen and brush.
void drawCircle(Interpreter& in, const Vec3& m, double r) {
    const PixelPoint c = PixelOf(in, m);
    const int radius = WorldToPixel(in, std::fabs(r), 0).x - WorldToPixel(in, 0, 0).x;
    RestorePen(in);
    in.canvas.ellipse(c.x - radius, c.y - radius, c.x + radius, c.y + radius);
}

// A circle found by a construction: its centre as the point line, "r = ", the
// centre's cross and the circle. Outside a script an unsolvable construction
// or a zero radius is an error.
void writeConstructedCircle(Interpreter& in, const CommandCall& call, char name,
                            const LinearSolution& solution, double r) {
    in.errorFlag = solution.singular;
    if (!requireOutsideScripts(in, !solution.singular && r != 0)) return;
    const Vec3 centre{solution.x[0], solution.x[1], 0.0};
    InsertResultLines(
        in, call.line,
        {PointResultText(in, name, centre.x, centre.y), VariableResultText(in, "r", r)});
    MarkUnnamed(in, centre);
    drawCircle(in, centre, r);
}

void commandKRS(Interpreter& in, const CommandCall& call) {
    const auto v = ReadGeometryValues(in, call, 3, {1});
    if (!v) return;
    const Vec3 m = PlanePointAt(*v, 0);
    MarkUnnamed(in, m);
    drawCircle(in, m, (*v)[2]);
}

// The circumcircle: its centre U lies on the perpendicular bisectors of AB and BC.
void commandKRU(Interpreter& in, const CommandCall& call) {
    const auto v = ReadGeometryValues(in, call, 6);
    if (!v) return;
    const Vec3 a = PlanePointAt(*v, 0), b = PlanePointAt(*v, 2), c = PlanePointAt(*v, 4);
    const Vec3 ab = b - a, cb = b - c;
    const LinearSolution u = SolveLinearSystem(LinearSystem::augmented(
        2, {ab.x, ab.y, dot(0.5 * (a + b), ab), cb.x, cb.y, dot(0.5 * (b + c), cb)}));
    writeConstructedCircle(in, call, 'U', u, std::hypot(u.x[0] - a.x, u.x[1] - a.y));
}

// The sum of the unit vectors from p towards q and towards s; two equal
// points leave no direction (0/0, a fault).
Vec3 bisectorDirection(const Vec3& p, const Vec3& q, const Vec3& s) {
    const Vec3 pq = q - p, ps = s - p;
    const double lq = length(pq), ls = length(ps);
    return {checkFinite(pq.x / lq + ps.x / ls), checkFinite(pq.y / lq + ps.y / ls), 0.0};
}

// The incircle: its centre I is where the angle bisectors at A and B meet; the
// radius is the distance of I from the line BC.
void commandKRI(Interpreter& in, const CommandCall& call) {
    const auto v = ReadGeometryValues(in, call, 6);
    if (!v) return;
    const Vec3 a = PlanePointAt(*v, 0), b = PlanePointAt(*v, 2), c = PlanePointAt(*v, 4);
    const Vec3 ua = bisectorDirection(a, b, c), ub = bisectorDirection(b, a, c);
    const LinearSolution centre = SolveLinearSystem(LinearSystem::augmented(
        2, {ua.y, -ua.x, ua.y * a.x - ua.x * a.y, ub.y, -ub.x, ub.y * b.x - ub.x * b.y}));
    const Vec3 bi{centre.x[0] - b.x, centre.x[1] - b.y, 0.0}, bc = c - b;
    const double r = checkFinite(std::fabs((bc.y * bi.x - bc.x * bi.y) / length(bc)));
    writeConstructedCircle(in, call, 'I', centre, r);
}

using ArcPrimitive = void (Canvas::*)(int, int, int, int, int, int, int, int);

// Which figure an arc belongs to: the circle of KRS drawn in its box, or
// the ellipse of ELL, which runs through the pixels of its vertices and so
// needs a box one pixel larger at the right and bottom (boxes exclude those
// edges).
enum class ArcOf { Circle, Ellipse };

// The arc or pie of the axis-parallel ellipse about m with semi-axes ra, rb,
// counter-clockwise from the ray at the polar angle `from` to the one at `to`.
void drawArcShape(Interpreter& in, const Vec3& m, double ra, double rb, double from, double to,
                  ArcOf figure, ArcPrimitive primitive) {
    const PixelPoint topLeft = WorldToPixel(in, m.x - ra, m.y + rb);
    const PixelPoint bottomRight = WorldToPixel(in, m.x + ra, m.y - rb);
    const int edge = figure == ArcOf::Ellipse ? 1 : 0;
    const PixelPoint start = PixelOf(in, onCircle(m, ra, from));
    const PixelPoint end = PixelOf(in, onCircle(m, ra, to));
    RestorePen(in);
    (in.canvas.*primitive)(topLeft.x, topLeft.y, bottomRight.x + edge, bottomRight.y + edge,
                           start.x, start.y, end.x, end.y);
}

// KSE and KBO: the sector or arc from v to w and its end points P and Q.
void circleArc(Interpreter& in, const CommandCall& call, ArcPrimitive primitive) {
    const auto v = ReadGeometryValues(in, call, 5, {1, 2, 3});
    if (!v) return;
    const Vec3 m = PlanePointAt(*v, 0);
    const double r = std::fabs((*v)[2]), from = (*v)[3], to = (*v)[4];
    if (!requireOutsideScripts(in, r > 0)) return;
    const Vec3 p = onCircle(m, r, from), q = onCircle(m, r, to);
    const std::vector<std::string> lines = {PointResultText(in, 'P', p.x, p.y),
                                            PointResultText(in, 'Q', q.x, q.y)};
    drawArcShape(in, m, r, r, from, to, ArcOf::Circle, primitive);
    InsertResultLines(in, call.line, lines);
}

void commandKSE(Interpreter& in, const CommandCall& call) {
    circleArc(in, call, &Canvas::pie);
}
void commandKBO(Interpreter& in, const CommandCall& call) {
    circleArc(in, call, &Canvas::arc);
}

void commandEBO(Interpreter& in, const CommandCall& call) {
    const auto v = ReadGeometryValues(in, call, 6, {1, 2, 3, 4});
    if (!v) return;
    const double ra = std::fabs((*v)[2]);
    if (!requireOutsideScripts(in, ra > 0)) return;
    drawArcShape(in, PlanePointAt(*v, 0), ra, std::fabs((*v)[3]), (*v)[4], (*v)[5], ArcOf::Ellipse,
                 &Canvas::arc);
}

// A pixel on the ray from m through p: the point of the ray at the height of
// p's distance above or below m; a ray along the x axis ends far away on its
// side. p = m leaves no direction (0/0, a fault).
PixelPoint rayPoint(Interpreter& in, const Vec3& m, const Vec3& p) {
    const double r = length(p - m);
    const double cosine = checkFinite((p.x - m.x) / r);
    const double g = std::acos(cosine);
    double x = m.x;
    if (g == 0)
        x = p.x > m.x ? FarAbscissa : -FarAbscissa;
    else if (cosine != 0)
        x = m.x + r / std::tan(g);
    return WorldToPixel(in, x, p.y >= m.y ? m.y + r : m.y - r);
}

// BOG(M,A,B): the arc about M through A, from the ray MA to the ray MB.
void commandBOG(Interpreter& in, const CommandCall& call) {
    const auto v = ReadGeometryValues(in, call, 6);
    if (!v) return;
    const Vec3 m = PlanePointAt(*v, 0), a = PlanePointAt(*v, 2), b = PlanePointAt(*v, 4);
    const double f = length(a - m);
    const PixelPoint start = rayPoint(in, m, a), end = rayPoint(in, m, b);
    const PixelPoint topLeft = WorldToPixel(in, m.x - f, m.y + f);
    const PixelPoint bottomRight = WorldToPixel(in, m.x + f, m.y - f);
    RestorePen(in);
    in.canvas.arc(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y, start.x, start.y, end.x,
                  end.y);
    in.host.showGraphics();
}

// RVE(n,r): the regular polygon about the origin; its corners become the
// points A, B, C, ... directly, as far as the point table reaches.
void commandRVE(Interpreter& in, const CommandCall& call) {
    const ValueList v = ReadNumbers(call.args, in.variables);
    if (!requireOutsideScripts(in, v.count() == 2)) return;
    const double n = v[0], r = v[1];
    if (!requireOutsideScripts(in, n > 0 && r > 0 && n <= MaxPolygonCorners)) return;
    const std::int64_t corners = roundToInteger(n);
    const double step = checkFinite(360.0 / static_cast<double>(corners));
    const double sideSquared = checkFinite((1 - std::cos(Radians(step))) * 2 * r * r);
    if (!requireOutsideScripts(in, sideSquared > 0)) return;
    requirePieceCount(static_cast<double>(std::max<std::int64_t>(corners, 0)));
    const std::string side = in.FormatNumber(std::sqrt(sideSquared));

    in.host.showGraphics();
    RestorePen(in);
    const PixelPoint first = WorldToPixel(in, r, 0);
    in.canvas.moveTo(first.x, first.y);
    for (std::int64_t i = 1; i <= corners; ++i) {
        const Vec3 corner = onCircle({}, r, static_cast<double>(i) * step);
        if (i < PointStore::Slots) in.points.planeSlot(static_cast<int>(i)) = {corner.x, corner.y};
        const PixelPoint p = PixelOf(in, corner);
        in.canvas.lineTo(p.x, p.y);
    }
    InsertZResult(in, call, side);
}

} // namespace

void bindCircleCommands(CommandTable& table) {
    table.bind("KRS", &commandKRS);
    table.bind("KRU", &commandKRU);
    table.bind("KRI", &commandKRI);
    table.bind("KSE", &commandKSE);
    table.bind("KBO", &commandKBO);
    table.bind("EBO", &commandEBO);
    table.bind("BOG", &commandBOG);
    table.bind("RVE", &commandRVE);
}

} // namespace quandril
