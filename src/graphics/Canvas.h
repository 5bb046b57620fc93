#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace quandril {

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

namespace colours {
inline constexpr Colour White{255, 255, 255};
inline constexpr Colour Black{0, 0, 0};
inline constexpr Colour Red{255, 0, 0};
inline constexpr Colour Green{0, 128, 0};
inline constexpr Colour Blue{0, 0, 255};
} // namespace colours

enum class PenStyle { Solid, Dotted, Invisible };
enum class PenMode { Copy, NotXor };

struct Pen {
    int width = 1;
    Colour colour = colours::Black;
    PenStyle style = PenStyle::Solid;
    PenMode mode = PenMode::Copy;
    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Font {
    std::string name = "Arial";
    int size = 12; // points
    bool bold = false;
    Colour colour = colours::Black;
    friend bool operator==(const Font&, const Font&) = default;
};

struct PixelPoint {
    int x = 0, y = 0;
};

struct TextExtent {
    int width = 0;
    int height = 0;
};

// A picture held outside the canvas (the work picture, a loaded JPEG):
// 24-bit pixels stored as 0xRRGGBB, row by row.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    bool empty() const { return width <= 0 || height <= 0; }
};

// The drawing surface of the graphics window, in pixel coordinates with the
// origin at the top left. The raster canvas paints a real picture; tests of
// command logic use a recording canvas.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    // Device pixels per pixel of a standard screen: font sizes, pen widths
    // and the fixed offsets of marks and labels grow with it, so a picture
    // with more pixels on a dense screen shows the same, only sharper.
    virtual double scale() const { return 1.0; }

    virtual void setPen(const Pen& pen) = 0;
    virtual Pen pen() const = 0;
    // Solid brush of the colour, or transparent when solid is false.
    virtual void setBrush(bool solid, Colour colour = colours::White) = 0;
    virtual void setFont(const Font& font) = 0;
    virtual Font font() const = 0;

    virtual void moveTo(int x, int y) = 0;
    virtual void lineTo(int x, int y) = 0;
    // The lines joining the points in turn: moveTo the first, lineTo each
    // further one. This is what it does unless the canvas knows a faster way
    // to the same pixels.
    virtual void polyline(const std::vector<PixelPoint>& points) {
        if (points.empty()) return;
        moveTo(points[0].x, points[0].y);
        for (std::size_t i = 1; i < points.size(); ++i)
            lineTo(points[i].x, points[i].y);
    }
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void ellipse(int x1, int y1, int x2, int y2) = 0;
    // Arc and pie inside the bounding box, counter-clockwise from the ray
    // towards (x3,y3) to the ray towards (x4,y4).
    virtual void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
    virtual void pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
    // Fills with the brush colour from (x,y) outward up to pixels of border.
    virtual void floodFill(int x, int y, Colour border) = 0;

    virtual void textOut(int x, int y, const std::string& text) = 0;
    virtual TextExtent textExtent(const std::string& text) = 0;

    virtual Colour pixel(int x, int y) const = 0;
    virtual void setPixel(int x, int y, Colour colour) = 0;

    virtual Picture snapshot() const = 0;
    // Draws the picture with its top-left corner at (x,y), stretched to w x h.
    virtual void drawPicture(const Picture& picture, int x, int y, int w, int h) = 0;
    // Fills the whole picture with one colour, ignoring pen and brush.
    virtual void fillAll(Colour colour) = 0;
};

// A fixed distance of n standard pixels in the canvas's pixels.
inline int Dots(const Canvas& canvas, int n) {
    return static_cast<int>(std::lround(n * canvas.scale()));
}

} // namespace quandril
