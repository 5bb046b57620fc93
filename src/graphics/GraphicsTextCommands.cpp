#include "graphics/GraphicsTextCommands.h"

#include "graphics/GraphicsWindow.h"
#include "numerics/CommandSupport.h"
#include "script/ArgumentReaders.h"
#include "script/Interpreter.h"
#include "script/NumberFormat.h"
#include "script/SubstituteValues.h"
#include "script/TextUtil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace quandril {

namespace {

// Font names that TXN turns bold, compared in upper case.
constexpr std::array<std::string_view, 3> BoldFontNames = {"COURIER", "COURIER NEW", "MS LINEDRAW"};
// Text lines of TXZ and TXV.
constexpr int TextLineCount = 25;
// A TXG step beyond this only makes an unreadable font.
constexpr long long MaxFontStep = 1000;

// "funtex1" or "funtex2" in any case stands for "y = " and that formula.
bool replaceFuntex(Interpreter& in, std::string& textLine) {
    const std::string* named = textVariableNamed(in, text::trim(textLine));
    if (!named) return false;
    textLine = "y = " + *named;
    return true;
}

// The coordinates and the text of TXT(x,y,Text) and TEX(x,y,Text): the text is
// everything after the second comma.
struct PlacedText {
    ValueList coordinates;
    std::string text;
};

PlacedText splitPlacedText(Interpreter& in, const std::string& args) {
    const auto first = args.find(',');
    const auto second = first == std::string::npos ? first : args.find(',', first + 1);
    const std::string place = args.substr(0, second);
    return {ReadNumbers(place, in.variables),
            second == std::string::npos ? std::string() : args.substr(second + 1)};
}

// Lower case; a double quote shows the next character in capitals and, like
// "_", stands for a blank; runs of blanks become one.
std::string prepareTXT(const std::string& raw) {
    const std::string lowered = text::lower(raw);
    std::string out;
    for (std::size_t i = 0; i < lowered.size(); ++i) {
        if (lowered[i] == '"') {
            out += ' ';
            if (i + 1 < lowered.size()) out += text::upper(lowered.substr(++i, 1));
        } else {
            out += lowered[i] == '_' ? ' ' : lowered[i];
        }
    }
    return text::squeezeBlanks(out);
}

void writeAtWorld(Interpreter& in, double x, double y, const std::string& s) {
    const PixelPoint p = WorldToPixel(in, x, y);
    WriteGraphicsText(in, p.x, p.y, s, in.drawing.pointColour);
}

void commandTXN(Interpreter& in, const CommandCall& call) {
    std::string name = call.args;
    text::replaceAll(name, "_", " ");
    Font f = in.canvas.font();
    f.name = name;
    const std::string upperName = text::upper(name);
    f.bold = std::find(BoldFontNames.begin(), BoldFontNames.end(), upperName) != BoldFontNames.end()
                 ? true
                 : in.drawing.savedBold;
    in.canvas.setFont(f);
}

void commandTXF(Interpreter& in, const CommandCall& call) {
    const ValueList v = ReadNumbers(call.args, in.variables);
    if (!require(in, v.count() == 1 && v[0] >= 0 && v[0] <= 1)) return;
    SetFontBold(in, roundToInteger(v[0]) == 1 && in.drawing.boldSwitch);
}

// TXG(p): font size GraphicsFontSize + p; a negative or zero step makes bold
// text only while BoldSwitch is on, a positive one keeps the style.
void commandTXG(Interpreter& in, const CommandCall& call) {
    const ValueList v = ReadNumbers(call.args, in.variables);
    if (!requireOutsideScripts(in, v.count() == 1)) return;
    const long long step = std::clamp<long long>(roundToInteger(v[0]), -MaxFontStep, MaxFontStep);
    DrawingState& st = in.drawing;
    st.savedBold = in.canvas.font().bold;
    bool bold = st.savedBold;
    if (step < 0) bold = st.boldSwitch;
    if (step == 0) bold = st.boldSwitch && !st.largeScreen;
    SetFontSize(in, st.graphicsFontSize + static_cast<int>(step));
    SetFontBold(in, bold);
    st.savedBold = bold;
}

void commandTXR(Interpreter& in, const CommandCall& call) {
    in.drawing.whiteBox = text::trim(call.args) != "0";
}

void commandTXT(Interpreter& in, const CommandCall& call) {
    PlacedText placed = splitPlacedText(in, call.args);
    if (!requireOutsideScripts(in, placed.coordinates.count() == 2)) return;
    if (!replaceFuntex(in, placed.text)) placed.text = prepareTXT(placed.text);
    writeAtWorld(in, placed.coordinates[0], placed.coordinates[1], placed.text);
}

void commandTEX(Interpreter& in, const CommandCall& call) {
    const PlacedText placed = splitPlacedText(in, call.args);
    if (!requireOutsideScripts(in, placed.coordinates.count() == 2)) return;
    std::string shown = SubstituteValues(in, placed.text);
    if (!text::contains(shown, "(")) shown = text::lower(shown);
    writeAtWorld(in, placed.coordinates[0], placed.coordinates[1], shown);
}

// The text line number: a whole number 1..25, else line 1.
int textLineNumber(const std::string& n) {
    const std::string digits = text::trim(n);
    if (!text::isDigits(digits) || digits.size() > 2) return 1;
    const int line = std::stoi(digits);
    return line >= 1 && line <= TextLineCount ? line : 1;
}

// TXZ(n,Text) and TXV(n,Text): the text as typed on one of the 25 text lines.
void writeTextLine(Interpreter& in, const CommandCall& call, bool substitute) {
    const auto comma = call.rawArgs.find(',');
    if (!require(in, comma != std::string::npos)) return;
    const int line = textLineNumber(call.rawArgs.substr(0, comma));
    std::string shown = call.rawArgs.substr(comma + 1);
    if (substitute)
        shown = SubstituteValues(in, shown);
    else
        replaceFuntex(in, shown);
    const int s = in.drawing.pixelSize;
    WriteGraphicsText(in, s / 46 + Dots(in.canvas, 10), (s / 26) * line - Dots(in.canvas, 2),
                      shown + " ", in.drawing.pointColour);
    in.keepLine = true;
}

void commandTXZ(Interpreter& in, const CommandCall& call) {
    writeTextLine(in, call, false);
}
void commandTXV(Interpreter& in, const CommandCall& call) {
    writeTextLine(in, call, true);
}

// The item's point letter ('\0' for none, which reads as the origin).
char pointLetter(const std::vector<std::string>& items, std::size_t i) {
    return i < items.size() && !items[i].empty() ? items[i][0] : '\0';
}

// LIB(A,B,Text): the text at the midpoint of AB in the pen colour.
void commandLIB(Interpreter& in, const CommandCall& call) {
    const auto items = SplitItems(call.args);
    const PlanePoint a = in.points.plane(pointLetter(items, 0));
    const PlanePoint b = in.points.plane(pointLetter(items, 1));
    const PixelPoint p = WorldToPixel(in, (a.x + b.x) / 2, (a.y + b.y) / 2);
    WriteGraphicsText(in, p.x, p.y, text::lower(ItemAt(items, 2)), in.drawing.penColour);
}

// WIB(A,B,C,r,Text): a Greek label inside the angle ABC, r from the vertex,
// at the fourth corner of the rhombus on B and the two points at distance r.
void commandWIB(Interpreter& in, const CommandCall& call) {
    const auto items = SplitItems(call.args);
    const ValueList distance = ReadNumbers(ItemAt(items, 3), in.variables);
    const double r = std::fabs(distance[0]);
    if (!requireOutsideScripts(in, r != 0)) return;
    const PlanePoint a = in.points.plane(pointLetter(items, 0));
    const PlanePoint b = in.points.plane(pointLetter(items, 1));
    const PlanePoint c = in.points.plane(pointLetter(items, 2));
    const double ux = a.x - b.x, uy = a.y - b.y, vx = c.x - b.x, vy = c.y - b.y;
    const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
    const double lx = checkFinite(b.x + r * ux / lu + r * vx / lv);
    const double ly = checkFinite(b.y + r * uy / lu + r * vy / lv);

    const PixelPoint p = WorldToPixel(in, lx, ly);
    Font f = in.canvas.font();
    const std::string savedName = f.name;
    f.name = "Symbol";
    in.canvas.setFont(f);
    WriteGraphicsText(in, p.x - Dots(in.canvas, 5), p.y - Dots(in.canvas, 10),
                      text::lower(ItemAt(items, 4)), in.drawing.pointColour);
    f = in.canvas.font();
    f.name = savedName;
    in.canvas.setFont(f);
}

} // namespace

void WriteGraphicsText(Interpreter& in, int px, int py, const std::string& s, Colour colour) {
    Canvas& c = in.canvas;
    SetFontColour(in, colour);
    if (in.drawing.whiteBox) {
        const TextExtent e = c.textExtent(s);
        const Pen pen = c.pen();
        Pen white = pen;
        white.colour = colours::White;
        c.setPen(white);
        c.setBrush(true, colours::White);
        c.rectangle(px, py, px + e.width, py + e.height);
        c.setPen(pen);
    }
    c.setBrush(false);
    c.textOut(px, py, s);
}

void registerGraphicsText(CommandTable& table) {
    table.bind("TXN", &commandTXN);
    table.bind("TXF", &commandTXF);
    table.bind("TXG", &commandTXG);
    table.bind("TXR", &commandTXR);
    table.bind("TXT", &commandTXT);
    table.bind("TEX", &commandTEX);
    table.bind("TXZ", &commandTXZ);
    table.bind("TXV", &commandTXV);
    table.bind("LIB", &commandLIB);
    table.bind("WIB", &commandWIB);
}

} // namespace quandril
