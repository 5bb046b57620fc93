/*
 * Backs the geometry commands: ReadGeometryValues turns argument items into one value list,
 * PlanePointAt and SpacePointAt cut points out of it by offset, FormatLine and VerticalLineResults
 * build the result texts, and the drawing helpers map world coordinates to canvas pixels.
 */
#include "graphics/GeometrySupport.h"

#include "numerics/CommandSupport.h"
#include "script/Interpreter.h"

namespace quandril {

std::optional<ValueList> ReadGeometryValues(Interpreter& in, const CommandCall& call, int count,
                                            const std::vector<int>& substituted, bool space) {
    std::vector<std::string> items = SplitItems(call.args);
    // Positions past the last item are skipped, so a call with fewer items than expected is left
    // to the count check below.
    for (int i : substituted)
        if (i < static_cast<int>(items.size()))
            items[static_cast<std::size_t>(i)] =
                SubstituteVariables(items[static_cast<std::size_t>(i)], in.variables);
    ValueList values = ReadPointValues(items, space, in.points);
    if (!requireOutsideScripts(in, values.count() == count)) return std::nullopt;
    return values;
}

Vec3 PlanePointAt(const ValueList& values, int i) {
    return {values[i], values[i + 1], 0.0};
}

Vec3 SpacePointAt(const ValueList& values, int i) {
    return {values[i], values[i + 1], values[i + 2]};
}

std::string LineTexts::rightSide(const std::string& variable) const {
    // The parts are joined as they stand, so slope "2" and intercept "-1" give "2 * x + -1".
    return slope + " * " + variable + " + " + intercept;
}

std::vector<std::string> LineTexts::resultLines(const std::string& variable) const {
    return {"y = " + rightSide(variable), "k = " + slope, "d = " + intercept};
}

LineTexts FormatLine(const Interpreter& in, double k, double d) {
    return {in.FormatNumber(k), in.FormatNumber(d)};
}

std::vector<std::string> VerticalLineResults(const Interpreter& in, double x,
                                             const std::string& variable) {
    return {variable + " = " + in.FormatNumber(x), "k = " + VerticalValue, "d = " + VerticalValue};
}

PixelPoint PixelOf(const Interpreter& in, const Vec3& p) {
    return WorldToPixel(in, p.x, p.y);
}

void DrawLine(Interpreter& in, const Vec3& from, const Vec3& to) {
    DrawWorldLine(in, {from.x, from.y}, {to.x, to.y});
}

void DrawSegment(Interpreter& in, const Vec3& from, const Vec3& to) {
    // DrawLine itself uses whatever pen the canvas holds; restoring first keeps a pen left by an
    // earlier command from carrying over.
    RestorePen(in);
    DrawLine(in, from, to);
}

void DrawVerticalLine(Interpreter& in, double x) {
    // With b = 10 the line runs from (x, -10) to (x, 10), the full height of the window.
    const double b = in.drawing.halfWidth;
    DrawSegment(in, {x, -b, 0.0}, {x, b, 0.0});
}

void MarkUnnamed(Interpreter& in, const Vec3& p) {
    const PixelPoint px = PixelOf(in, p);
    PointMark(in, px.x, px.y, Unnamed);
}

} // namespace quandril
