/*
 * Draws the background of the graphics window: a plain frame, a frame with labelled axes, or a
 * labelled dotted grid. The picture is pixelSize pixels square and spans -halfWidth..halfWidth in
 * both directions. DrawCoordinateSystem picks the variant from the mode and stores the grid colour
 * in the drawing state. The axis and grid helpers change pen and font on the shared canvas, then
 * end with finishLabels, which puts back the state's pen and graphics font size. DrawPageBackLabel
 * writes the F2 hint in the bottom-right corner.
 */
#include "graphics/CoordinateSystem.h"

#include "graphics/GraphicsWindow.h"
#include "script/Interpreter.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace quandril {

namespace {

// Font size of the axis and grid labels: no further +2 on a large screen.
int labelFontSize(const DrawingState& st) {
    return st.largeScreen ? 10 : 8;
}

void line(Canvas& c, int x1, int y1, int x2, int y2) {
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
}

void setLabelFont(Interpreter& in, Colour colour) {
    Font f = in.canvas.font();
    f.name = "Arial";
    f.bold = false;
    f.size = labelFontSize(in.drawing);
    f.colour = colour;
    in.canvas.setFont(f);
}

// Frame in black of the given width, drawn with the current brush; afterwards
// the pen of the drawing state and the font "Arial" at GraphicsFontSize, normal.
void drawFrame(Interpreter& in, int width) {
    Canvas& c = in.canvas;
    const int s = in.drawing.pixelSize;
    Font f = c.font();
    f.name = "Arial";
    c.setFont(f);
    c.setPen(Pen{width, colours::Black, PenStyle::Solid, PenMode::Copy});
    c.rectangle(0, 0, s, s);
    RestorePen(in);
}

void finishLabels(Interpreter& in) {
    RestorePen(in);
    SetFontSize(in, in.drawing.graphicsFontSize);
}

void drawAxes(Interpreter& in) {
    Canvas& c = in.canvas;
    const DrawingState& st = in.drawing;
    const int s = st.pixelSize, b = st.halfWidth;
    const int x0 = s / 2, y0 = s / 2;
    // Pixels per world unit, truncated by integer division: s = 600 and b = 10 give m = 30, which
    // is where the tick for 1 goes.
    const int m = s / (2 * b);

    setLabelFont(in, colours::Blue);
    c.setBrush(false);
    c.setPen(Pen{1, colours::Blue, PenStyle::Solid, PenMode::Copy});
    line(c, 0, y0, s, y0);
    line(c, x0, 0, x0, s);

    c.textOut(x0 - c.textExtent("0").width - Dots(c, 2), y0, "0");
    // The half-width is printed at the top and right ends and its negative at the bottom and left,
    // each padded with a space on both sides.
    const std::string top = " " + std::to_string(b) + " ";
    const std::string bottom = " " + std::to_string(-b) + " ";
    c.textOut(x0, 0, top);
    c.textOut(s - c.textExtent(top).width - Dots(c, 2), y0, top);
    c.textOut(x0, s - c.textExtent(bottom).height - Dots(c, 2), bottom);
    c.textOut(0, y0, bottom);

    line(c, x0 + m, y0 - Dots(c, 3), x0 + m, y0 + Dots(c, 3));
    c.textOut(x0 + m, y0, " 1 ");

    c.setPen(Pen{1, colours::Black, PenStyle::Solid, PenMode::Copy});
    SetFontColour(in, colours::Black);
    finishLabels(in);
}

std::string threeCharacters(long long n) {
    char buffer[32];
    // Right-aligned in three characters: 5 gives "  5" and -10 gives "-10"; a wider number is
    // printed in full, not cut.
    std::snprintf(buffer, sizeof buffer, "%3lld", n);
    return buffer;
}

void drawGrid(Interpreter& in) {
    Canvas& c = in.canvas;
    const DrawingState& st = in.drawing;
    const int s = st.pixelSize;
    const long long b = st.halfWidth;
    const int x0 = s / 2, y0 = s / 2;

    drawFrame(in, 3);
    setLabelFont(in, colours::Black);
    c.setBrush(false);
    c.setPen(Pen{1, st.gridColour, PenStyle::Dotted, PenMode::Copy});

    const long long step = GridStep(b);
    // o counts world units from the left or top edge: with s = 600, b = 10 and step 2, o = 4 gives
    // q = 120, labelled -6 on the x axis and 6 on the y axis.
    for (long long o = 0; o <= 2 * b; o += step) {
        const int q = static_cast<int>(std::nearbyint(static_cast<double>(o) * s / (2.0 * b)));
        line(c, q, 0, q, s);
        line(c, 0, q, s, q);
        c.textOut(q, y0, threeCharacters(o - b));
        c.textOut(x0, q, threeCharacters(b - o));
    }

    c.textOut(Dots(c, 5), y0 - c.textExtent("X-Achse").height - Dots(c, 5), "X-Achse");
    c.textOut(x0, s - c.textExtent("Y-Achse").height - Dots(c, 5), "Y-Achse");

    // The axes and the thick frame are drawn last, so the dotted lines at q = 0 and q = s end up
    // underneath them.
    c.setPen(Pen{1, colours::Blue, PenStyle::Solid, PenMode::Copy});
    line(c, x0, 0, x0, s);
    line(c, 0, y0, s, y0);
    c.setPen(Pen{3, colours::Black, PenStyle::Solid, PenMode::Copy});
    c.rectangle(0, 0, s, s);
    finishLabels(in);
}

} // namespace

long long GridStep(long long b) {
    // For example, b = 20 gives 2, b = 21 gives 4 and b = 41 gives 6.
    if (b <= 5) return 1;
    // 2 up to 20, then 2 more for every further 20 units.
    return 2 * ((b + 19) / 20);
}

void DrawCoordinateSystem(Interpreter& in, double mode) {
    DrawingState& st = in.drawing;
    // The grid colour stays in the drawing state: red for mode 0, blue for modes 1 and 2; any
    // other mode changes nothing and draws nothing.
    if (mode == 0) st.gridColour = colours::Red;
    if (mode == 1 || mode == 2) st.gridColour = colours::Blue;
    if (mode == 0 || mode == 1) {
        drawFrame(in, 1);
        SetFontSize(in, st.graphicsFontSize);
        SetFontBold(in, false);
        if (mode == 1) drawAxes(in);
    } else if (mode == 2) {
        drawGrid(in);
    }
}

void DrawPageBackLabel(Interpreter& in) {
    Canvas& c = in.canvas;
    const int s = in.drawing.pixelSize;
    // The bold setting is saved before the change so it can be restored afterwards, with the point
    // colour as the new font colour.
    const bool bold = c.font().bold;
    Font f = c.font();
    f.colour = colours::Blue;
    f.bold = false;
    c.setFont(f);
    c.setBrush(false);
    const std::string label = "<F2=Back>";
    const TextExtent e = c.textExtent(label);
    // Placed in the bottom-right corner, two scaled pixels in from both edges.
    c.textOut(s - e.width - Dots(c, 2), s - e.height - Dots(c, 2), label);
    f.colour = in.drawing.pointColour;
    f.bold = bold;
    c.setFont(f);
}

} // namespace quandril
