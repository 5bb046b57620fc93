#include "graphics/RecordingCanvas.h"

#include <sstream>

namespace quandril {

namespace {
std::string colourText(Colour c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

template <typename... Ints> std::string join(const char* name, Ints... values) {
    std::ostringstream out;
    out << name;
    ((out << ' ' << values), ...);
    return out.str();
}
} // namespace

void RecordingCanvas::setPen(const Pen& pen) {
    pen_ = pen;
    const char* style = pen.style == PenStyle::Solid    ? "solid"
                        : pen.style == PenStyle::Dotted ? "dotted"
                                                        : "invisible";
    record(join("pen", pen.width, colourText(pen.colour), style,
                pen.mode == PenMode::NotXor ? "notxor" : "copy"));
}

void RecordingCanvas::setBrush(bool solid, Colour colour) {
    brushSolid_ = solid;
    brushColour_ = colour;
    record(solid ? join("brush", colourText(colour)) : std::string("brush none"));
}

void RecordingCanvas::setFont(const Font& font) {
    font_ = font;
    record(join("font", font.name, font.size, font.bold ? "bold" : "normal", colourText(font.colour)));
}

void RecordingCanvas::moveTo(int x, int y) { record(join("moveTo", x, y)); }
void RecordingCanvas::lineTo(int x, int y) { record(join("lineTo", x, y)); }
void RecordingCanvas::rectangle(int x1, int y1, int x2, int y2) {
    record(join("rectangle", x1, y1, x2, y2));
}
void RecordingCanvas::ellipse(int x1, int y1, int x2, int y2) {
    record(join("ellipse", x1, y1, x2, y2));
}
void RecordingCanvas::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    record(join("arc", x1, y1, x2, y2, x3, y3, x4, y4));
}
void RecordingCanvas::pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    record(join("pie", x1, y1, x2, y2, x3, y3, x4, y4));
}
void RecordingCanvas::floodFill(int x, int y, Colour border) {
    record(join("floodFill", x, y, colourText(border)));
}
void RecordingCanvas::textOut(int x, int y, const std::string& text) {
    record(join("textOut", x, y, text));
}
TextExtent RecordingCanvas::textExtent(const std::string& text) {
    // A fixed-pitch guess is enough for layout logic under test.
    return {static_cast<int>(text.size()) * font_.size * 2 / 3, font_.size * 3 / 2};
}
Colour RecordingCanvas::pixel(int, int) const { return colours::White; }
void RecordingCanvas::setPixel(int x, int y, Colour colour) {
    record(join("setPixel", x, y, colourText(colour)));
}
// A white picture, so the work picture has something to give back.
Picture RecordingCanvas::snapshot() const {
    return {size_, size_, std::vector<std::uint32_t>(static_cast<std::size_t>(size_) * size_, 0xFFFFFF)};
}
void RecordingCanvas::drawPicture(const Picture& picture, int x, int y, int w, int h) {
    record(join("drawPicture", picture.width, picture.height, x, y, w, h));
}
void RecordingCanvas::fillAll(Colour colour) { record(join("fillAll", colourText(colour))); }

std::vector<std::string> RecordingCanvas::callsOf(const std::string& word) const {
    std::vector<std::string> found;
    for (const auto& c : calls)
        if (c.compare(0, word.size(), word) == 0) found.push_back(c);
    return found;
}

} // namespace quandril
