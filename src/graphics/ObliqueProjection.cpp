#include "graphics/ObliqueProjection.h"

#include "graphics/GraphPlotter.h"
#include "graphics/GraphicsWindow.h"
#include "numerics/Angles.h"
#include "numerics/CommandSupport.h"
#include "script/ArgumentReaders.h"
#include "script/Interpreter.h"
#include "script/NumberFormat.h"
#include "script/ResultLines.h"

#include <cmath>

namespace quandril {

namespace {

constexpr int AxisFontSize = 8;

// The three axes in blue: the receding x axis as the graph of tan(w)·x, then
// the y and z axes through the origin and the label "x-Achse" at the lower
// left. Font and pen are the same afterwards.
void drawProjectionAxes(Interpreter& in, double angle) {
    DrawingState& st = in.drawing;
    const Font savedFont = in.canvas.font();
    const int savedWidth = st.penWidth;
    const Colour savedColour = st.penColour;

    SetFontSize(in, AxisFontSize);
    SetFontColour(in, colours::Blue);
    SetFontBold(in, false);
    st.penWidth = 1;
    st.penColour = colours::Blue;
    PlotGraph(in, "tan(" + FormatNumber(angle, 2) + ") * x");

    const double b = st.halfWidth;
    RestorePen(in);
    DrawWorldLine(in, {-b, 0}, {b, 0});
    DrawWorldLine(in, {0, b}, {0, -b});

    const PixelPoint label = WorldToPixel(in, -b, -b * std::tan(Radians(angle)));
    const TextExtent a = in.canvas.textExtent("A");
    in.canvas.textOut(label.x + 2 * a.width, label.y - 2 * a.height, "x-Achse");

    st.penWidth = savedWidth;
    st.penColour = savedColour;
    RestorePen(in);
    in.canvas.setFont(savedFont);
}

// SRD(v,w): the distortion and the angle, in scripts too exactly two numbers.
void commandSRD(Interpreter& in, const CommandCall& call) {
    const ValueList v = ReadNumbers(call.args, in.variables);
    if (!require(in, v.count() == 2)) return;
    in.projection = {v[0], v[1]};
    if (!in.drawing.noPointMarks) drawProjectionAxes(in, v[1]);
}

// SRK(P): the picture of the space point P becomes the plane point P.
void commandSRK(Interpreter& in, const CommandCall& call) {
    const std::vector<std::string> items = SplitItems(call.args);
    const std::string name = ItemAt(items, 0);
    const bool named = !name.empty() && PointStore::isPointName(name[0]);
    const int count = ReadPointValues(items, true, in.points).count();
    if (!requireOutsideScripts(in, named && count == 3) || !named) return;

    const SpacePoint& p = in.points.space(name[0]);
    const WorldPoint image = Project(in.projection, p.x, p.y, p.z);
    const std::string line = PointResultText(in, name[0], image.x, image.y);
    in.points.plane(name[0]) = {image.x, image.y};
    in.mode3D = false;
    if (in.host.graphicsVisible()) MarkPlanePoint(in, name[0]);
    in.InsertResultLine(call.line, 1, line);
}

} // namespace

WorldPoint Project(const ProjectionParameters& p, double x, double y, double z) {
    const double w = Radians(p.angle);
    return {y - p.distortion * std::cos(w) * x, z - p.distortion * std::sin(w) * x};
}

void registerObliqueProjection(CommandTable& table) {
    table.bind("SRD", &commandSRD);
    table.bind("SRK", &commandSRK);
}

} // namespace quandril
