#include "graphics/ColourTable.h"
#include "graphics/GeometrySupport.h"
#include "graphics/PlaneGeometry.h"
#include "script/CommandTable.h"
#include "script/Interpreter.h"

#include <cmath>

namespace quandril {

namespace {

// The head is this part of the arrow long and as wide.
constexpr double HeadPart = 0.1;

// The colour of a colour number, rounded; a number outside the table gives
// the drawing pen's colour.
Colour arrowColour(const Interpreter& in, double number) {
    const double n = std::nearbyint(number);
    if (n >= 0 && n < static_cast<double>(ColourTable.size()))
        return ColourTable[static_cast<std::size_t>(n)];
    return in.drawing.penColour;
}

// The width rounded and kept to the widths PEN allows.
int arrowWidth(double width) {
    const double w = std::nearbyint(width);
    if (!(w >= 1)) return 1;
    return w > 100 ? 100 : static_cast<int>(w);
}

// PFL(A,B,d,f): an arrow from A to B in a pen that inverts what it covers, so
// the same arrow drawn again takes itself away.
void commandPFL(Interpreter& in, const CommandCall& call) {
    in.host.showGraphics();
    const auto v = ReadGeometryValues(in, call, 6, {2});
    if (!v) return;
    const Vec3 a = PlanePointAt(*v, 0);
    const Vec3 b = PlanePointAt(*v, 2);
    const Vec3 e = (HeadPart / 2) * (b - a);
    const Vec3 base = a + (1 - HeadPart) * (b - a);

    const Pen saved = in.canvas.pen();
    Pen pen = saved;
    pen.colour = arrowColour(in, (*v)[5]);
    pen.width = arrowWidth((*v)[4]);
    pen.mode = PenMode::NotXor;
    in.canvas.setPen(pen);
    DrawLine(in, a, b);
    DrawLine(in, {base.x - e.y, base.y + e.x, 0.0}, b);
    DrawLine(in, {base.x + e.y, base.y - e.x, 0.0}, b);
    pen.colour = saved.colour;
    pen.width = saved.width;
    pen.mode = PenMode::Copy;
    in.canvas.setPen(pen);
}

} // namespace

void registerGeometryArrow(CommandTable& table) {
    table.bind("PFL", &commandPFL);
}

} // namespace quandril
