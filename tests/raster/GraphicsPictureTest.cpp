// Scripts drawn for real: the pixels that matter after the graphics commands.
#include "PixelSupport.h"
#include "graphics/GraphicsWindow.h"
#include "raster/JpegCodec.h"
#include "raster/PictureFile.h"
#include "raster/RasterCanvas.h"
#include "script/Interpreter.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace quandril;
using quandril::test::countColour;
using quandril::test::countPixels;
using quandril::test::isDark;

namespace {

// The colour the tests expect FIL to paint, compared exactly with canvas pixels.
constexpr Colour Yellow{255, 255, 0};

// A host that reads JPEG files as the batch runner does.
class PictureHost : public Host {
public:
    // Loads through the real JPEG decoder, so LPC in these scripts reads actual files; a failure
    // leaves its reason in error.
    std::optional<Picture> loadPicture(const std::string& path, std::string& error) override {
        return LoadJpegFile(path, error);
    }
    // Collects every shown message; the LPC test expects none.
    std::vector<std::string> messages;
    void showMessage(const std::string& text, const std::string&) override {
        messages.push_back(text);
    }
};

// Members initialise in declaration order, and the interpreter is built from the text, host and
// canvas, so those three must stay declared above it.
struct Drawing {
    explicit Drawing(std::vector<std::string> lines) : text(std::move(lines)) {}
    VectorTextBuffer text;
    PictureHost host;
    RasterCanvas canvas{600};
    Interpreter in{text, host, canvas};

    void run() {
        text.setCaret(0, 0);
        in.RunScript();
    }
    void f1(int line) { in.ExecuteF1(line); }
    // Pixels of a colour within the square of side 2r+1 around the world point.
    int near(double x, double y, int r, const std::function<bool(Colour)>& test) {
        // Mapped through the interpreter, so the pixel follows whatever coordinates the script has
        // set.
        const PixelPoint p = WorldToPixel(in, x, y);
        return countPixels(canvas, p.x - r, p.y - r, p.x + r, p.y + r, test);
    }
};

std::function<bool(Colour)> is(Colour colour) {
    return [colour](Colour c) { return c == colour; };
}

} // namespace

TEST(GraphicsPicture, ScriptDrawsAxesMarksFillAndTexts) {
    Drawing d({"begin", "KOR(10,1)", "A(2,3)", "B(-4,-5)", "C(6,-2)", "RAS(10,1)", "PEN(2,2)",
               "FIL(5,-5,4,5)", R"(TXT(-8,6,das_"haus))", "TXZ(3, Hallo Welt, 2)", "LIB(A,B,ab)",
               "WIB(A,B,C,3,a)", "end."});
    d.run();
    const Canvas& c = d.canvas;
    // Frame on all four sides, axes in blue through the centre.
    for (auto [x, y] : {std::pair{0, 100}, {599, 100}, {100, 0}, {100, 599}})
        EXPECT_EQ(c.pixel(x, y), colours::Black) << x << "," << y;
    // With KOR(10,1) the 10 units span the 300 pixels from centre to edge, 30 pixels per unit, so
    // the axes cross at pixel 300 and x = 1 falls on column 330.
    EXPECT_EQ(c.pixel(300, 100), colours::Blue);
    EXPECT_EQ(c.pixel(100, 300), colours::Blue);
    EXPECT_EQ(c.pixel(330, 297), colours::Blue) << "the unit tick";
    // The cross of A at (360,210), seven pixels each way.
    for (auto [x, y] : {std::pair{357, 210}, {363, 210}, {360, 207}, {360, 213}})
        EXPECT_EQ(c.pixel(x, y), colours::Black) << x << "," << y;
    // Six right and five up from A lies off both arms of the cross, so the pixel stays white.
    EXPECT_EQ(c.pixel(366, 205), colours::White);
    // The fill covers the lower right quadrant only, up to the blue axes.
    EXPECT_EQ(c.pixel(450, 450), Yellow);
    // Right beside the y axis and just inside the bottom frame, the fill still reaches.
    EXPECT_EQ(c.pixel(301, 598), Yellow);
    EXPECT_EQ(c.pixel(450, 150), colours::White);
    EXPECT_EQ(c.pixel(150, 450), colours::White);
    EXPECT_GT(countColour(c, 300, 300, 340, 320, colours::Blue), 40) << "blue labels stay";
    // Texts where they belong: TXT at (-8,6), TXZ on line 3, LIB in red at the midpoint.
    EXPECT_GT(d.near(-6.5, 5.7, 15, isDark), 30);
    EXPECT_GT(countPixels(c, 23, 67, 120, 85, isDark), 30);
    // LIB labels A(2,3) and B(-4,-5), whose midpoint is (-1,-1); red pixels are counted in a
    // 25-pixel square close to it.
    EXPECT_GT(d.near(-0.5, -1.3, 12, is(colours::Red)), 15);
    EXPECT_GT(countPixels(c, 310, 340, 330, 362, isDark), 5) << "the Greek label";
    EXPECT_EQ(countPixels(c, 200, 60, 290, 150, isDark), 0) << "nothing else up there";
}

TEST(GraphicsPicture, GridLinesAreDottedAndLabelled) {
    Drawing d({"KOR(10,2)"});
    d.f1(0);
    const Canvas& c = d.canvas;
    // Row 60 crosses a grid line; of the 596 columns between the frames, a dotted line colours
    // between 200 and 400.
    const int dots = countColour(c, 2, 60, 597, 60, colours::Blue);
    EXPECT_GT(dots, 200);
    EXPECT_LT(dots, 400) << "dotted, not solid";
    EXPECT_EQ(countColour(c, 2, 300, 597, 300, colours::Blue), 596) << "the x axis is solid";
    EXPECT_EQ(c.pixel(1, 100), colours::Black) << "frame of width 3";
    EXPECT_GT(countPixels(c, 5, 270, 60, 296, is(colours::Black)), 20) << "X-Achse";
}

TEST(GraphicsPicture, PointMarksFollowPointColourAndSuppression) {
    Drawing d({"KOR(10,0)", "PFA(2)", "A(2,3)", "PFA(-1)", "B(-2,-3)", "UMS(C,A)"});
    for (int i = 0; i < 6; ++i)
        d.f1(i);
    // PFA(2) gives A a red mark; after PFA(-1) no dark pixel may lie in the 41-pixel square around
    // B.
    EXPECT_GT(d.near(2, 3, 4, is(colours::Red)), 10);
    EXPECT_EQ(d.near(-2, -3, 20, isDark), 0) << "no mark while suppressed";
}

TEST(GraphicsPicture, LoadedPictureFitsAndComesBackWithSCR) {
    // 1200 by 600 pixels, left half red and right half blue, saved as a JPEG file for the script
    // to load.
    Picture halves{1200, 600, std::vector<std::uint32_t>(1200 * 600)};
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 1200; ++x)
            halves.pixels[static_cast<std::size_t>(y) * 1200 + x] = x < 600 ? 0xFF0000 : 0x0000FF;
    const auto path = std::filesystem::temp_directory_path() / "quandril-lpc-test.jpg";
    std::string error;
    ASSERT_TRUE(SaveJpegFile(halves, path.string(), error)) << error;

    Drawing d(
        {"LPC(" + path.string() + ")", "KOR(10,1)", "SCR(0)", "LPC(" + path.string() + ",0)"});
    // LPC without a second argument fits the picture to the window: 1200 by 600 shrinks to 600 by
    // 300, so row 200 is still picture, column 500 is in the blue half and row 450 shows the grey
    // below.
    d.f1(0);
    const Canvas& c = d.canvas;
    // JPEG is lossy, so a colour matches when its summed channel difference stays below 30.
    auto close = [&](int x, int y, Colour want) {
        const Colour p = c.pixel(x, y);
        return std::abs(p.r - want.r) + std::abs(p.g - want.g) + std::abs(p.b - want.b) < 30;
    };
    EXPECT_TRUE(close(100, 100, colours::Red));
    EXPECT_TRUE(close(500, 200, colours::Blue));
    EXPECT_EQ(c.pixel(300, 450), (Colour{105, 105, 105})) << "below the fitted picture";
    d.f1(1);
    d.f1(2);
    EXPECT_TRUE(close(100, 100, colours::Red)) << "the fitted picture comes back";
    EXPECT_EQ(c.pixel(200, 450), colours::White);
    // LPC with 0 keeps the picture's own size; its 600-pixel red half alone fills the window, so
    // column 590 is red.
    d.f1(3);
    EXPECT_TRUE(close(590, 100, colours::Red)) << "own size: the red half fills the window";
    std::filesystem::remove(path);
    EXPECT_TRUE(d.host.messages.empty());
}

TEST(GraphicsPicture, WrittenPictureReadsBack) {
    Drawing d({"KOR(10,1)"});
    d.f1(0);
    const auto path = std::filesystem::temp_directory_path() / "quandril-picture-test.jpg";
    std::string error;
    ASSERT_TRUE(writePicture(d.canvas.image(), path.string(), error)) << error;
    const auto back = LoadJpegFile(path.string(), error);
    std::filesystem::remove(path);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->width, 600);
    // Row 100, column 300 lies on the blue y axis; the loose limits on red and blue leave room for
    // JPEG loss.
    const std::uint32_t axis = back->pixels[100 * 600 + 300];
    EXPECT_LT((axis >> 16) & 0xFF, 60);
    EXPECT_GT(axis & 0xFF, 200) << "the blue axis survives quality 100";
}
