#include "graphics/GraphicsWindowCommands.h"

#include "graphics/ColourTable.h"
#include "graphics/CoordinateSystem.h"
#include "graphics/GraphicsWindow.h"
#include "graphics/PictureScale.h"
#include "numerics/CommandSupport.h"
#include "script/ArgumentReaders.h"
#include "script/Interpreter.h"
#include "script/ResultLines.h"
#include "script/TextUtil.h"

#include <cmath>

namespace quandril {

namespace {

// Larger half-widths would overflow the pixel arithmetic of the grid.
constexpr double MaxHalfWidth = 1e9;
// What a loaded picture does not cover: the window system's dark shadow colour.
constexpr Colour DarkShadow{105, 105, 105};

// KOR and RAS: a new coordinate system, over a cleared picture or the old one.
void setUpCoordinates(Interpreter& in, const CommandCall& call, bool clear) {
    const ValueList v = ReadNumbers(call.args, in.variables);
    const double mode = v[1];
    if (!require(in, v.count() == 2 && mode >= 0 && mode <= 2)) return;
    const double b = std::nearbyint(std::fabs(v[0]));
    if (!require(in, b <= MaxHalfWidth)) return;

    DrawingState& st = in.drawing;
    st.halfWidth = b < 1 ? 10 : static_cast<int>(b);
    st.penWidth = 1;
    st.penColour = colours::Black;
    st.penVisible = true;
    st.pointColour = colours::Black;
    st.savedBold = in.canvas.font().bold;
    if (clear) ClearPicture(in);
    DrawCoordinateSystem(in, mode);
    if (clear && in.PageBackLabel()) DrawPageBackLabel(in);
    Font f = in.canvas.font();
    f.bold = st.savedBold;
    f.colour = st.pointColour;
    in.canvas.setFont(f);
    RestorePen(in);
    in.host.showGraphics();
}

void commandKOR(Interpreter& in, const CommandCall& call) {
    setUpCoordinates(in, call, true);
}
void commandRAS(Interpreter& in, const CommandCall& call) {
    setUpCoordinates(in, call, false);
}

// A white picture with a black border; the axes are not redrawn.
void clearWithBorder(Interpreter& in) {
    Canvas& c = in.canvas;
    in.host.showGraphics();
    in.drawing.savedBold = c.font().bold;
    c.setPen(Pen{1, colours::Black, PenStyle::Solid, PenMode::Copy});
    c.setBrush(true, colours::White);
    c.rectangle(0, 0, in.drawing.pixelSize, in.drawing.pixelSize);
    c.setBrush(false);
    if (in.PageBackLabel()) DrawPageBackLabel(in);
    SetFontBold(in, in.drawing.savedBold);
    RestorePen(in);
    in.host.processEvents();
}

void commandCLR(Interpreter& in, const CommandCall& call) {
    if (call.args != "0" && call.args != "1") return;
    if (call.args == "0") {
        clearWithBorder(in);
        in.script.listPosition = 0;
    }
    in.ClearStores();
    in.errorFlag = false;
}

void commandPEN(Interpreter& in, const CommandCall& call) {
    const ValueList v = ReadNumbers(call.args, in.variables);
    if (!requireOutsideScripts(in, v.count() == 2)) return;
    const auto width = roundToInteger(v[0]);
    const auto colour = roundToInteger(v[1]);
    if (!require(in, width >= 1 && width <= 100 &&
                         (colour == NoColourNumber || isColourNumber(colour))))
        return;
    DrawingState& st = in.drawing;
    st.penWidth = static_cast<int>(width);
    st.penVisible = colour != NoColourNumber;
    if (st.penVisible) st.penColour = ColourTable[colour];
    RestorePen(in);
}

void commandPFA(Interpreter& in, const CommandCall& call) {
    const ValueList v = ReadNumbers(call.args, in.variables);
    if (!require(in, v.count() == 1 && v[0] >= -1 && v[0] <= 8)) return;
    const auto colour = roundToInteger(v[0]);
    in.drawing.noPointMarks = colour == NoColourNumber;
    if (!isColourNumber(colour)) return;
    in.drawing.pointColour = ColourTable[colour];
    SetFontColour(in, in.drawing.pointColour);
}

bool isByte(long long n) {
    return n >= 0 && n <= 255;
}

// FIL(x,y,f,c) with a colour number c, FIL(x,y,f,r,g,b) with a mixed colour.
void commandFIL(Interpreter& in, const CommandCall& call) {
    const ValueList v = ReadNumbers(call.args, in.variables);
    if (!requireOutsideScripts(in, v.count() >= 3 && v.count() <= 6)) return;
    const auto border = roundToInteger(v[2]);
    const bool mixed = v.count() >= 6;
    const auto r = roundToInteger(v[3]), g = roundToInteger(v[4]), b = roundToInteger(v[5]);
    const bool fillOk = mixed ? isByte(r) && isByte(g) && isByte(b) : isColourNumber(r);
    if (!require(in, isColourNumber(border) && fillOk)) return;

    DrawingState& st = in.drawing;
    st.borderColour = ColourTable[border];
    st.fillColour = mixed ? Colour{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                   static_cast<std::uint8_t>(b)}
                          : ColourTable[r];
    const PixelPoint p = WorldToPixel(in, v[0], v[1]);
    in.canvas.setBrush(true, st.fillColour);
    in.canvas.floodFill(p.x, p.y, st.borderColour);
    in.canvas.setBrush(false);
}

void commandSCS(Interpreter& in, const CommandCall&) {
    in.drawing.workPicture = in.canvas.snapshot();
}

void commandSCR(Interpreter& in, const CommandCall&) {
    const Picture& work = in.drawing.workPicture;
    if (!work.empty()) in.canvas.drawPicture(work, 0, 0, work.width, work.height);
}

// The file as named, else in the data folder of pictures; empty when neither exists.
std::string findPictureFile(Interpreter& in, const std::string& name) {
    if (in.host.fileExists(name)) return name;
    const std::string folder = in.host.dataFolder("DATAMATH");
    if (folder.empty()) return {};
    const std::string inFolder = folder + "/" + name;
    return in.host.fileExists(inFolder) ? inFolder : std::string();
}

// The picture scaled by the factor that brings its longer side to the window's side.
Picture fittedToWindow(const Interpreter& in, const Picture& picture) {
    const double factor =
        static_cast<double>(in.drawing.pixelSize) / std::max(picture.width, picture.height);
    return ScalePicture(picture, static_cast<int>(std::nearbyint(picture.width * factor)),
                        static_cast<int>(std::nearbyint(picture.height * factor)));
}

// The picture becomes the work picture and fills the window from the top left
// corner; what it leaves free shows the dark background.
void showAsWorkPicture(Interpreter& in, Picture picture) {
    Picture& work = in.drawing.workPicture;
    work = std::move(picture);
    in.canvas.fillAll(DarkShadow);
    in.canvas.drawPicture(work, 0, 0, work.width, work.height);
    in.host.showGraphics();
}

// A picture file that cannot be read: the error flag in a script, else the message box.
void reportDataError(Interpreter& in) {
    if (in.scriptRunning)
        in.errorFlag = true;
    else
        in.host.showMessage(DataErrorMessage, DataErrorCaption);
}

// LPC(Name,g): the file name as typed; g = 1 fits the picture into the window.
void commandLPC(Interpreter& in, const CommandCall& call) {
    const std::string arg = text::trim(call.rawArgs);
    std::string name = arg, sizeMode = "1";
    if (const auto comma = arg.find(','); comma != std::string::npos) {
        name = text::trim(arg.substr(0, comma));
        sizeMode = text::trim(arg.substr(comma + 1));
        if (!require(in, !name.empty() && !sizeMode.empty())) return;
    }
    if (name.empty()) return;
    const std::string path = findPictureFile(in, name);
    if (path.empty()) return;

    std::string error;
    std::optional<Picture> picture = in.host.loadPicture(path, error);
    if (!picture || picture->empty()) {
        reportDataError(in);
        return;
    }
    showAsWorkPicture(in, sizeMode == "1" ? fittedToWindow(in, *picture) : std::move(*picture));
}

// Only marks a page start for the script runner.
void commandPAG(Interpreter&, const CommandCall&) {}

// The stored coordinates of a point: the plane ones (z = 0), or in space the space ones.
Vec3 storedPoint(Interpreter& in, char name, bool space) {
    if (space) {
        const SpacePoint& p = in.points.space(name);
        return {p.x, p.y, p.z};
    }
    const PlanePoint& p = in.points.plane(name);
    return {p.x, p.y, 0.0};
}

// The point result line "= P(x,y)", or "= P(x,y,z)" in space.
std::string pointResult(Interpreter& in, char name, bool space) {
    return PointResultText(in, name, storedPoint(in, name, space), space ? 3 : 2);
}

// The point names of the items: the first letter of each, nothing for an
// item that does not start with one.
std::string pointNames(const std::vector<std::string>& items) {
    std::string names;
    for (const auto& item : items)
        if (!item.empty() && PointStore::isPointName(item[0])) names += item[0];
    return names;
}

// Reads `count` point names; outside scripts they must give exactly their
// coordinates. Empty when the command cannot go on.
std::string readPointNames(Interpreter& in, const CommandCall& call, std::size_t count) {
    const auto items = SplitItems(call.args);
    const std::string names = pointNames(items);
    const int perPoint = in.mode3D ? 3 : 2;
    const bool exact =
        items.size() == count && names.size() == count &&
        ReadPointValues(items, in.mode3D, in.points).count() == perPoint * static_cast<int>(count);
    if (!requireOutsideScripts(in, exact) || names.size() < count) return {};
    return names;
}

void commandPNT(Interpreter& in, const CommandCall& call) {
    const std::string names = readPointNames(in, call, 1);
    if (names.empty()) return;
    const std::string result = pointResult(in, names[0], in.mode3D);
    if (!in.mode3D && in.host.graphicsVisible()) MarkPlanePoint(in, names[0]);
    in.InsertResultLine(call.line, 1, result);
}

// UMS(A,S): S's coordinates under the new name A; in the plane S's mark is
// erased and A's drawn in its place.
void commandUMS(Interpreter& in, const CommandCall& call) {
    const std::string names = readPointNames(in, call, 2);
    if (names.empty()) return;
    const char target = names[0], source = names[1];
    if (in.mode3D) {
        in.points.space(target) = in.points.space(source);
    } else {
        const PlanePoint p = in.points.plane(source);
        in.points.plane(target) = p;
        const PixelPoint px = WorldToPixel(in, p.x, p.y);
        PointMarkIn(in, px.x, px.y, source, colours::White);
        PointMark(in, px.x, px.y, target);
    }
    in.InsertResultLine(call.line, 1, pointResult(in, target, in.mode3D));
}

// KXY(P): the coordinates as the variable lines "x = ", "y = " (and "z = ").
void commandKXY(Interpreter& in, const CommandCall& call) {
    const std::string names = readPointNames(in, call, 1);
    if (names.empty()) return;
    const Vec3 p = storedPoint(in, names[0], in.mode3D);
    std::vector<std::string> lines;
    for (int i = 0; i < (in.mode3D ? 3 : 2); ++i)
        lines.push_back(VariableResultText(in, std::string(1, "xyz"[i]), p[i]));
    InsertResultLines(in, call.line, lines);
}

} // namespace

bool LoadPictureByKey(Interpreter& in, const std::string& path) {
    std::string error;
    std::optional<Picture> picture = in.host.loadPicture(path, error);
    if (!picture || picture->empty()) return false;
    const bool larger = std::max(picture->width, picture->height) > in.drawing.pixelSize;
    showAsWorkPicture(in, larger ? fittedToWindow(in, *picture) : std::move(*picture));
    Font f = in.canvas.font();
    f.bold = true;
    f.size = in.drawing.canvasFontSize(in.drawing.graphicsFontSize);
    in.canvas.setFont(f);
    return true;
}

void registerGraphicsWindow(CommandTable& table) {
    table.bind("KOR", &commandKOR);
    table.bind("RAS", &commandRAS);
    table.bind("CLR", &commandCLR);
    table.bind("PEN", &commandPEN);
    table.bind("PFA", &commandPFA);
    table.bind("FIL", &commandFIL);
    table.bind("SCS", &commandSCS);
    table.bind("SCR", &commandSCR);
    table.bind("LPC", &commandLPC);
    table.bind("PAG", &commandPAG);
    table.bind("PNT", &commandPNT);
    table.bind("UMS", &commandUMS);
    table.bind("KXY", &commandKXY);
}

} // namespace quandril
