/*
 * Draws onto fresh white canvases and checks the result by reading single pixels or counting
 * pixels in boxes with the PixelSupport helpers. Each test covers one drawing rule: which end and
 * edge pixels shapes cover, which way arcs turn, pen styles, NotXor mode, flood fill bounds, text
 * placement and fonts, and picture stretching. RasterCanvas(100) is read over 0..99 on both axes.
 */
#include "raster/RasterCanvas.h"
#include "PixelSupport.h"

#include <gtest/gtest.h>

using namespace quandril;
using quandril::test::countColour;
using quandril::test::countPixels;
using quandril::test::isDark;

namespace {

// Width 1, solid and in copy mode, so each drawn pixel takes exactly the pen colour and the counts
// below can be exact.
constexpr Pen BlackPen{1, colours::Black, PenStyle::Solid, PenMode::Copy};

// lineTo draws from the current position, so the move must come first.
void line(Canvas& c, int x1, int y1, int x2, int y2) {
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
}

// Some pixel within distance 2 of (x,y) is dark.
bool darkNear(const Canvas& c, int x, int y) {
    return countPixels(c, x - 2, y - 2, x + 2, y + 2, isDark) > 0;
}

} // namespace

TEST(RasterCanvas, LinesCoverBothEndPixels) {
    RasterCanvas c(100);
    c.setPen(BlackPen);
    line(c, 10, 10, 20, 10);
    line(c, 50, 30, 50, 40);
    // Row 10 holds only the horizontal line, so 11 black pixels means x 10 through 20: both ends
    // are drawn.
    EXPECT_EQ(countColour(c, 0, 10, 99, 10, colours::Black), 11);
    EXPECT_EQ(c.pixel(10, 10), colours::Black);
    EXPECT_EQ(c.pixel(20, 10), colours::Black);
    EXPECT_EQ(countColour(c, 50, 0, 50, 99, colours::Black), 11);
    EXPECT_EQ(c.pixel(50, 41), colours::White);
}

TEST(RasterCanvas, RectangleCoversItsBoxWithoutTheRightAndBottomEdge) {
    RasterCanvas c(100);
    c.setPen(BlackPen);
    c.setBrush(true, colours::Red);
    // The box 10,10,20,30 paints x 10..19 and y 10..29: the corner (19,29) is outline, column 20
    // and row 30 stay white, and the brush fills the inside.
    c.rectangle(10, 10, 20, 30);
    EXPECT_EQ(c.pixel(10, 10), colours::Black);
    EXPECT_EQ(c.pixel(19, 29), colours::Black);
    EXPECT_EQ(c.pixel(20, 29), colours::White);
    EXPECT_EQ(c.pixel(19, 30), colours::White);
    EXPECT_EQ(c.pixel(15, 20), colours::Red);
    c.setBrush(false, colours::White);
    c.rectangle(40, 40, 60, 60);
    EXPECT_EQ(c.pixel(50, 50), colours::White) << "transparent brush";
    // Only outlines are black: the 10 by 20 box gives 2*(10+20)-4 = 56 pixels, and the 20 by 20
    // box gives 4*20-4 = 76.
    EXPECT_EQ(countColour(c, 0, 0, 99, 99, colours::Black), 2 * (10 + 20 - 2) + 4 * 19);
}

TEST(RasterCanvas, EllipseStaysInsideItsBox) {
    RasterCanvas c(100);
    c.setPen(BlackPen);
    // Ellipses keep the same exclusive right and bottom bounds as rectangles: ink may touch column
    // 10, column 49 and row 20, but never x 50 or y 40 and beyond.
    c.ellipse(10, 20, 50, 40);
    EXPECT_GT(countColour(c, 10, 20, 10, 39, colours::Black), 0) << "left edge touched";
    EXPECT_GT(countColour(c, 49, 20, 49, 39, colours::Black), 0) << "right edge touched";
    EXPECT_GT(countColour(c, 10, 20, 49, 20, colours::Black), 0) << "top edge touched";
    EXPECT_EQ(countPixels(c, 50, 0, 99, 99, isDark), 0);
    EXPECT_EQ(countPixels(c, 0, 40, 99, 99, isDark), 0);
}

TEST(RasterCanvas, ArcRunsCounterClockwiseFromTheStartRay) {
    RasterCanvas c(300);
    c.setPen(BlackPen);
    // From the ray to the right to the ray upwards: the upper right quarter.
    c.arc(100, 100, 200, 200, 250, 150, 150, 0);
    // With y growing downward, counterclockwise from the right-hand ray through (250,150) to the
    // upward ray through (150,0) sweeps the upper right quarter of the radius-50 circle around
    // (150,150); each probe lies on that circle in one quarter.
    EXPECT_TRUE(darkNear(c, 185, 115));
    EXPECT_FALSE(darkNear(c, 115, 115));
    EXPECT_FALSE(darkNear(c, 115, 185));
    EXPECT_FALSE(darkNear(c, 185, 185));
    // The other way round: three quarters.
    RasterCanvas d(300);
    d.setPen(BlackPen);
    // Swapping start and end gives the other three quarters, so the turn direction decides the
    // arc, not the shorter way round.
    d.arc(100, 100, 200, 200, 150, 0, 250, 150);
    EXPECT_FALSE(darkNear(d, 185, 115));
    EXPECT_TRUE(darkNear(d, 115, 115));
    EXPECT_TRUE(darkNear(d, 115, 185));
    EXPECT_TRUE(darkNear(d, 185, 185));
}

TEST(RasterCanvas, ArcOfAnEllipseEndsOnTheRay) {
    RasterCanvas c(400);
    c.setPen(BlackPen);
    // Box 0..399 x 0..199, centre near (200,100); the ray at 45 degrees meets
    // the ellipse at about (289,11), far from where the parametric angle lies.
    c.arc(0, 0, 400, 200, 399, 100, 300, 0);
    // Points on the ray are (200+t, 100-t); the ellipse needs t²/200² + t²/100² = 1, so t² = 8000,
    // t ≈ 89.
    EXPECT_TRUE(darkNear(c, 289, 11));
    EXPECT_FALSE(darkNear(c, 255, 4)) << "the arc stops at the ray";
}

TEST(RasterCanvas, PieFillsItsSector) {
    RasterCanvas c(300);
    c.setPen(BlackPen);
    c.setBrush(true, colours::Red);
    // Same rays as the first arc, so the brush fills only the upper right sector.
    c.pie(100, 100, 200, 200, 250, 150, 150, 0);
    EXPECT_EQ(c.pixel(170, 130), colours::Red);
    EXPECT_EQ(c.pixel(130, 170), colours::White);
    EXPECT_EQ(c.pixel(130, 130), colours::White);
}

TEST(RasterCanvas, PenStyles) {
    RasterCanvas c(100);
    c.setPen(Pen{1, colours::Blue, PenStyle::Dotted, PenMode::Copy});
    line(c, 0, 10, 99, 10);
    const int blue = countColour(c, 0, 10, 99, 10, colours::Blue);
    // Dotted lines leave gaps, so only part of the 100 pixels on the row turn blue.
    EXPECT_GT(blue, 30);
    EXPECT_LT(blue, 70);
    c.setPen(Pen{5, colours::Red, PenStyle::Invisible, PenMode::Copy});
    line(c, 0, 50, 99, 50);
    EXPECT_EQ(countPixels(c, 0, 45, 99, 55, isDark), 0);
    c.setPen(Pen{5, colours::Black, PenStyle::Solid, PenMode::Copy});
    line(c, 20, 80, 80, 80);
    // A width of 5 makes the line exactly 5 pixels thick at x = 50, inside the window y 76..84.
    EXPECT_EQ(countColour(c, 50, 76, 50, 84, colours::Black), 5);
}

TEST(RasterCanvas, NotXorDrawnTwiceRestoresThePicture) {
    RasterCanvas c(100);
    c.setPen(Pen{1, colours::Black, PenStyle::Solid, PenMode::NotXor});
    line(c, 10, 10, 90, 90);
    // NotXor inverts pixel xor pen: on white, inverting 0xFFFFFF xor 0x000000 gives black.
    EXPECT_EQ(c.pixel(50, 50), colours::Black);
    line(c, 10, 10, 90, 90);
    // The second pass inverts black xor black = 0 back to white, so the line vanishes.
    EXPECT_EQ(countPixels(c, 0, 0, 99, 99, [](Colour p) { return p != colours::White; }), 0);
}

TEST(RasterCanvas, FloodFillStopsAtTheBorderColourOnly) {
    RasterCanvas c(100);
    c.setPen(BlackPen);
    c.rectangle(10, 10, 60, 60);
    c.setPen(Pen{1, colours::Red, PenStyle::Solid, PenMode::Copy});
    line(c, 11, 35, 58, 35); // a line of the fill colour across the box
    c.setPen(Pen{1, colours::Blue, PenStyle::Solid, PenMode::Copy});
    line(c, 20, 20, 20, 50); // another colour inside is filled over
    c.setBrush(true, colours::Red);
    // The fill spreads over every pixel not of the border colour, including the red and blue
    // lines.
    c.floodFill(30, 20, colours::Black);
    // The outline spans 10..59, so the inside is 11..58, 48 pixels per side.
    EXPECT_EQ(countColour(c, 11, 11, 58, 58, colours::Red), 48 * 48);
    EXPECT_EQ(c.pixel(5, 5), colours::White);
    EXPECT_EQ(c.pixel(10, 30), colours::Black);

    c.setBrush(true, colours::Green);
    // Starting on a border pixel or off the canvas fills nothing.
    c.floodFill(10, 10, colours::Black);  // on the border: nothing
    c.floodFill(-1, 500, colours::Black); // outside: nothing
    EXPECT_EQ(countColour(c, 0, 0, 99, 99, colours::Green), 0);
}

TEST(RasterCanvas, FloodFillOfALargePictureFinishes) {
    RasterCanvas c(1200);
    c.setPen(BlackPen);
    // A comb of walls open at alternate ends: the fill snakes through all of it.
    for (int x = 100; x < 1200; x += 100)
        line(c, x, (x / 100) % 2 ? 0 : 10, x, (x / 100) % 2 ? 1189 : 1199);
    c.setBrush(true, colours::Blue);
    // Walls at x = 100..1100 alternate between y 0..1189 and 10..1199, leaving 10-pixel gaps at
    // alternate ends, so the white area forms one winding region.
    c.floodFill(650, 600, colours::Black);
    // Each of the 11 walls covers 1190 pixels; every other pixel must turn blue.
    EXPECT_EQ(countColour(c, 0, 0, 1199, 1199, colours::Blue), 1200 * 1200 - 11 * 1190);
}

TEST(RasterCanvas, TextAtItsTopLeftCorner) {
    RasterCanvas c(200);
    c.setFont(Font{"Arial", 12, false, colours::Black});
    const TextExtent e = c.textExtent("Hallo");
    EXPECT_GT(e.width, 20);
    EXPECT_GE(e.height, 14);
    EXPECT_LE(e.height, 22);
    c.textOut(50, 60, "Hallo");
    // The text box's top-left corner sits at (50,60): ink lies within the measured extent, none
    // above row 60 or left of column 50.
    EXPECT_GT(countPixels(c, 50, 60, 50 + e.width, 60 + e.height, isDark), 20);
    EXPECT_EQ(countPixels(c, 0, 0, 199, 59, isDark), 0);
    EXPECT_EQ(countPixels(c, 0, 0, 49, 199, isDark), 0);

    // A solid brush paints the text background.
    c.setBrush(true, Colour{255, 255, 0});
    c.textOut(50, 120, "x");
    // A solid brush paints the cell behind the glyph, so even its corner pixel takes the brush
    // colour.
    EXPECT_EQ(c.pixel(50, 120), (Colour{255, 255, 0}));
}

TEST(RasterCanvas, FontNamesFallBackToTheirTwins) {
    RasterCanvas c(100);
    c.setFont(Font{"Courier New", 12, false, colours::Black});
    // Courier New must measure as monospaced, while Arial is proportional.
    EXPECT_EQ(c.textExtent("iiii").width, c.textExtent("WWWW").width) << "monospaced";
    c.setFont(Font{"Arial", 12, false, colours::Black});
    EXPECT_LT(c.textExtent("iiii").width, c.textExtent("WWWW").width);
    c.setFont(Font{"Arial", 24, true, colours::Black});
    EXPECT_GT(c.textExtent("W").height, 28);
}

TEST(RasterCanvas, SymbolFontShowsGreekLetters) {
    RasterCanvas symbol(100), greek(100);
    symbol.setFont(Font{"Symbol", 14, false, colours::Black});
    greek.setFont(Font{"Arial", 14, false, colours::Black});
    symbol.textOut(10, 10, "abg");
    greek.textOut(10, 10, "αβγ");
    // Symbol text "abg" must match Arial "αβγ" pixel for pixel; the next check rules out both
    // being blank.
    EXPECT_EQ(symbol.image(), greek.image());
    EXPECT_GT(countPixels(symbol, 0, 0, 99, 99, isDark), 10);
}

TEST(RasterCanvas, PicturesStretchAndComeBack) {
    RasterCanvas c(100);
    const Picture four{2, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0x000000}};
    // Pixels are 0xRRGGBB; stretched from 2 by 2 to 40 by 40 at (10,10), each source pixel fills a
    // 20 by 20 quadrant.
    c.drawPicture(four, 10, 10, 40, 40);
    EXPECT_EQ(c.pixel(15, 15), colours::Red);
    EXPECT_EQ(c.pixel(45, 15), (Colour{0, 255, 0}));
    EXPECT_EQ(c.pixel(15, 45), colours::Blue);
    EXPECT_EQ(c.pixel(45, 45), colours::Black);
    EXPECT_EQ(c.pixel(55, 55), colours::White);
    const Picture snap = c.snapshot();
    ASSERT_EQ(snap.width, 100);
    // The snapshot is row-major: pixel (15,15) sits at index 15*100+15.
    EXPECT_EQ(snap.pixels[15 * 100 + 15], 0xFF0000u);
    c.fillAll(colours::Green);
    EXPECT_EQ(c.pixel(99, 99), colours::Green);
    c.drawPicture(snap, 0, 0, 100, 100);
    EXPECT_EQ(c.pixel(45, 15), (Colour{0, 255, 0}));
    EXPECT_EQ(c.pixel(-1, 5), colours::White) << "outside reads white";

    // At its own size a larger picture shows the part that falls into the window.
    Picture ramp{300, 300, std::vector<std::uint32_t>(300 * 300)};
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            ramp.pixels[static_cast<std::size_t>(y) * 300 + x] =
                static_cast<std::uint32_t>((x % 256) << 16 | (y % 256));
    // At its own size from (-50,-20), canvas pixel (x,y) shows source (x+50, y+20), whose red is
    // the column and blue the row modulo 256: (0,0) reads (50,0,20), (99,99) reads (149,0,119).
    c.drawPicture(ramp, -50, -20, 300, 300);
    EXPECT_EQ(c.pixel(0, 0), (Colour{50, 0, 20}));
    EXPECT_EQ(c.pixel(99, 99), (Colour{149, 0, 119}));
}
