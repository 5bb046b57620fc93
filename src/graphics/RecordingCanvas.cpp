/*
 * Implements the recording canvas. Every setter first stores its state and then hands a name and
 * values to `record`, which turns them into one text line in `calls`. Queries return fixed answers
 * instead of reading anything drawn: `pixel` is always white, `snapshot` is a white square, and
 * `textExtent` is an estimate from the font size. `callsOf` then filters the recorded lines.
 */
#include "graphics/RecordingCanvas.h"

#include <sstream>

namespace quandril {

namespace {
// Writes a colour as three decimal numbers joined by commas. The int() casts make each channel
// print as a number even if it is a character type.
std::ostream& operator<<(std::ostream& out, Colour c) {
    return out << int(c.r) << ',' << int(c.g) << ',' << int(c.b);
}
} // namespace

// Formats the call only while recording: plots through this canvas must stay
// as cheap as the plot itself.
template <typename... Values>
void RecordingCanvas::record(const char* name, const Values&... values) {
    if (!recording) return;
    std::ostringstream out;
    // Each value is preceded by one space, so moveTo(10, 20) becomes "moveTo 10 20".
    out << name;
    ((out << ' ' << values), ...);
    calls.push_back(out.str());
}

void RecordingCanvas::setPen(const Pen& pen) {
    // The state is stored before recording, so `pen()` returns it even while recording is off.
    pen_ = pen;
    // Any style other than Solid or Dotted is written as "invisible". Any mode other than NotXor
    // is written as "copy".
    const char* style = pen.style == PenStyle::Solid    ? "solid"
                        : pen.style == PenStyle::Dotted ? "dotted"
                                                        : "invisible";
    record("pen", pen.width, pen.colour, style, pen.mode == PenMode::NotXor ? "notxor" : "copy");
}

void RecordingCanvas::setBrush(bool solid, Colour colour) {
    brushSolid_ = solid;
    brushColour_ = colour;
    // A hollow brush records only the words "brush none", without a colour.
    if (solid)
        record("brush", colour);
    else
        record("brush none");
}

void RecordingCanvas::setFont(const Font& font) {
    // `textExtent` below measures with this font's size.
    font_ = font;
    record("font", font.name, font.size, font.bold ? "bold" : "normal", font.colour);
}

void RecordingCanvas::moveTo(int x, int y) {
    record("moveTo", x, y);
}
void RecordingCanvas::lineTo(int x, int y) {
    record("lineTo", x, y);
}
void RecordingCanvas::rectangle(int x1, int y1, int x2, int y2) {
    record("rectangle", x1, y1, x2, y2);
}
void RecordingCanvas::ellipse(int x1, int y1, int x2, int y2) {
    record("ellipse", x1, y1, x2, y2);
}
void RecordingCanvas::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    record("arc", x1, y1, x2, y2, x3, y3, x4, y4);
}
void RecordingCanvas::pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    record("pie", x1, y1, x2, y2, x3, y3, x4, y4);
}
void RecordingCanvas::floodFill(int x, int y, Colour border) {
    record("floodFill", x, y, border);
}
void RecordingCanvas::textOut(int x, int y, const std::string& text) {
    record("textOut", x, y, text);
}
TextExtent RecordingCanvas::textExtent(const std::string& text) {
    // A fixed-pitch guess is enough for layout logic under test.
    return {static_cast<int>(text.size()) * font_.size * 2 / 3, font_.size * 3 / 2};
}
Colour RecordingCanvas::pixel(int, int) const {
    // Always white whatever was set, so code that reads pixels back never sees its own drawing.
    return colours::White;
}
void RecordingCanvas::setPixel(int x, int y, Colour colour) {
    record("setPixel", x, y, colour);
}
// A white picture, so the work picture has something to give back.
Picture RecordingCanvas::snapshot() const {
    // A square of side size_ filled with 0xFFFFFF.
    return {size_, size_,
            std::vector<std::uint32_t>(static_cast<std::size_t>(size_) * size_, 0xFFFFFF)};
}
void RecordingCanvas::drawPicture(const Picture& picture, int x, int y, int w, int h) {
    // Only the picture's dimensions and the target rectangle are recorded, not its pixels.
    record("drawPicture", picture.width, picture.height, x, y, w, h);
}
void RecordingCanvas::fillAll(Colour colour) {
    record("fillAll", colour);
}

// Matches only lines that start with the word: "lineTo" finds "lineTo 3 4". An empty word matches
// every line.
std::vector<std::string> RecordingCanvas::callsOf(const std::string& word) const {
    std::vector<std::string> found;
    for (const auto& c : calls)
        if (c.compare(0, word.size(), word) == 0) found.push_back(c);
    return found;
}

} // namespace quandril
