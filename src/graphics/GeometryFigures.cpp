#include "graphics/GeometrySupport.h"
#include "graphics/PlaneGeometry.h"
#include "numerics/Angles.h"
#include "numerics/CommandSupport.h"
#include "script/CommandTable.h"
#include "script/Interpreter.h"
#include "script/ResultLines.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace quandril {

namespace {

// The mappings read their parameters from the values at `at` on.
Vec3 translate(const ValueList& v, int at, const Vec3& p) {
    return {p.x + v[at], p.y + v[at + 1], 0.0};
}

// About the point Z by w degrees, counter-clockwise for positive w.
Vec3 rotate(const ValueList& v, int at, const Vec3& p) {
    const Vec3 z = PlanePointAt(v, at);
    const double t = Radians(v[at + 2]);
    const double dx = p.x - z.x;
    const double dy = p.y - z.y;
    return {z.x + std::cos(t) * dx - std::sin(t) * dy, z.y + std::sin(t) * dx + std::cos(t) * dy,
            0.0};
}

// In the line through A and B: P crosses the line, twice its distance from it.
Vec3 reflect(const ValueList& v, int at, const Vec3& p) {
    const Vec3 a = PlanePointAt(v, at);
    const Vec3 b = PlanePointAt(v, at + 2);
    if (b.x - a.x == 0) {
        const double s = p.x < a.x ? -1.0 : 1.0;
        return {p.x - 2 * std::fabs(p.x - a.x) * s, p.y, 0.0};
    }
    const double m = (b.y - a.y) / (b.x - a.x);
    const double c = a.y - m * a.x;
    const double q = std::fabs(m * p.x - p.y + c) / (m * m + 1);
    const double s = p.y < m * p.x + c ? -1.0 : 1.0;
    return {p.x + 2 * q * m * s, p.y - 2 * q * s, 0.0};
}

// From the point Z by the factor k.
Vec3 dilate(const ValueList& v, int at, const Vec3& p) {
    const Vec3 z = PlanePointAt(v, at);
    return z + v[at + 2] * (p - z);
}

// One mapping with its single-point command and its polygon command. Both
// end with the same two parameter items.
struct Mapping {
    std::string_view pointCommand;   // maps the point P of its first item
    std::string_view polygonCommand; // maps the polygon of the last LIN
    int parameterValues;             // values of the two parameter items
    int substitutedFrom;             // parameter items from this one on may be variables
    Vec3 (*map)(const ValueList& v, int at, const Vec3& p);
};

constexpr int ParameterItems = 2;

const Mapping Mappings[] = {
    {"SCH", "NSC", 2, 0, &translate},
    {"DRE", "NDR", 3, 1, &rotate},
    {"SPI", "NSP", 4, ParameterItems, &reflect},
    {"STR", "NST", 3, 1, &dilate},
};

const Mapping& mappingOf(const CommandCall& call) {
    return *std::find_if(std::begin(Mappings), std::end(Mappings), [&](const Mapping& m) {
        return call.name == m.pointCommand || call.name == m.polygonCommand;
    });
}

// The values of `pointItems` points followed by the parameter items.
std::optional<ValueList> readMappingValues(Interpreter& in, const CommandCall& call,
                                           const Mapping& m, int pointItems) {
    std::vector<int> substituted;
    for (int i = m.substitutedFrom; i < ParameterItems; ++i)
        substituted.push_back(pointItems + i);
    return ReadGeometryValues(in, call, 2 * pointItems + m.parameterValues, substituted);
}

// Lines from the first point to every point in order, the first included,
// with the current pen.
void drawPolyline(Interpreter& in, const std::vector<Vec3>& points) {
    if (points.empty()) return;
    RestorePen(in);
    const PixelPoint start = PixelOf(in, points.front());
    in.canvas.moveTo(start.x, start.y);
    for (const Vec3& p : points) {
        const PixelPoint to = PixelOf(in, p);
        in.canvas.lineTo(to.x, to.y);
    }
}

// SCH, DRE, SPI, STR: the image of the first point, written as P.
void commandMapPoint(Interpreter& in, const CommandCall& call) {
    in.host.showGraphics();
    const Mapping& m = mappingOf(call);
    const auto v = readMappingValues(in, call, m, 1);
    if (!v) return;
    const Vec3 image = m.map(*v, 2, PlanePointAt(*v, 0));
    InsertResultLines(in, call.line, {PointResultText(in, 'P', image.x, image.y)});
}

// NSC, NDR, NSP, NST: the images of the polygon's vertices, drawn as a
// polyline and written as points named after the original. The polygon is
// consumed; a stop at the count check leaves it for the next try.
void commandMapPolygon(Interpreter& in, const CommandCall& call) {
    in.host.showGraphics();
    PolygonMemory& polygon = in.polygon;
    if (!polygon.valid()) return;
    const Mapping& m = mappingOf(call);
    const auto v = readMappingValues(in, call, m, 0);
    if (!v) return;
    std::vector<Vec3> images;
    std::vector<std::string> lines;
    for (int i = 0; i < polygon.vertexCount(); ++i) {
        images.push_back(m.map(*v, 0, polygon.vertex(i)));
        lines.push_back(
            PointResultText(in, polygon.imageName(i), images.back().x, images.back().y));
    }
    drawPolyline(in, images);
    InsertResultLines(in, call.line, lines);
    polygon.consume();
}

// LIN(A,B,C,...): the polyline through the points, kept for the next
// polygon command.
void commandLIN(Interpreter& in, const CommandCall& call) {
    const ValueList v = ReadPointValues(SplitItems(call.args), false, in.points);
    if (!requireOutsideScripts(in, v.count() != 0 && v.count() % 2 == 0)) return;
    in.polygon.store(v.values());
    std::vector<Vec3> vertices;
    for (int i = 0; i < in.polygon.vertexCount(); ++i)
        vertices.push_back(in.polygon.vertex(i));
    drawPolyline(in, vertices);
}

// REC(A,C): the axis-parallel rectangle with the opposite corners A and C,
// outlined with the pen and filled with the canvas's brush.
void commandREC(Interpreter& in, const CommandCall& call) {
    const auto v = ReadGeometryValues(in, call, 4);
    if (!v) return;
    const PixelPoint a = PixelOf(in, PlanePointAt(*v, 0));
    const PixelPoint c = PixelOf(in, PlanePointAt(*v, 2));
    RestorePen(in);
    in.canvas.rectangle(std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x),
                        std::max(a.y, c.y));
}

} // namespace

void registerGeometryFigures(CommandTable& table) {
    table.bind("LIN", &commandLIN);
    table.bind("REC", &commandREC);
    for (const Mapping& m : Mappings) {
        table.bind(m.pointCommand, &commandMapPoint);
        table.bind(m.polygonCommand, &commandMapPolygon);
    }
}

} // namespace quandril
