// Arcs and sectors lie on the pixels of the full figure they belong to: KBO,
// KSE and BOG on the circle of KRS; EBO on its full ellipse, which fills
// the same box as the ellipse of ELL.
#include "PixelSupport.h"
#include "raster/RasterCanvas.h"
#include "script/Interpreter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <utility>

using namespace quandril;

namespace {

using Pixels = std::set<std::pair<int, int>>;

// The dark pixels inside the frame after the lines ran as a script on a
// 600-pixel window with the square -10..10, marks off.
Pixels drawn(const std::vector<std::string>& lines) {
    std::vector<std::string> script = {"begin",   "KOR(10,0)", "PFA(-1)",
                                       "M(2,-1)", "A(6,-1)",   "B(2,3)"};
    script.insert(script.end(), lines.begin(), lines.end());
    script.push_back("end.");
    VectorTextBuffer text(script);
    Host host;
    RasterCanvas canvas(600);
    Interpreter in(text, host, canvas);
    in.RunScript();
    Pixels pixels;
    for (int y = 1; y < 599; ++y)
        for (int x = 1; x < 599; ++x)
            if (test::isDark(canvas.pixel(x, y))) pixels.insert({x, y});
    return pixels;
}

// Leftmost, topmost, rightmost and bottommost pixel coordinates.
std::array<int, 4> boxOf(const Pixels& pixels) {
    std::array<int, 4> box = {9999, 9999, -1, -1};
    for (const auto& [x, y] : pixels)
        box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
    return box;
}

bool isPartOf(const Pixels& part, const Pixels& whole) {
    for (const auto& p : part)
        if (!whole.count(p)) return false;
    return true;
}

} // namespace

TEST(ArcPixels, FullArcsAreTheirFigure) {
    const Pixels circle = drawn({"KRS(M,4)"});
    EXPECT_EQ(drawn({"KBO(M,4,30,30)"}), circle);
    EXPECT_EQ(drawn({"BOG(M,A,A)"}), circle);
    const auto ellBox = boxOf(drawn({"ELL(5,3)"}));
    EXPECT_EQ(ellBox, (std::array<int, 4>{150, 210, 450, 390}));
    EXPECT_EQ(boxOf(drawn({"M(0,0)", "EBO(M,5,3,0,0)"})), ellBox);
}

TEST(ArcPixels, PartsLieOnTheirFigureAndReachItsEdges) {
    const Pixels circle = drawn({"KRS(M,4)"});
    const Pixels ellipse = drawn({"M(0,0)", "EBO(M,5,3,0,0)"});
    struct Case {
        std::vector<std::string> lines;
        const Pixels& figure;
    };
    const std::vector<Case> cases = {
        {{"KBO(M,4,0,90)"}, circle},
        {{"KBO(M,4,90,0)"}, circle},
        {{"KBO(M,4,200,-20)"}, circle},
        {{"BOG(M,A,B)"}, circle},
        {{"BOG(M,B,A)"}, circle},
        {{"M(0,0)", "EBO(M,5,3,180,360)"}, ellipse},
        {{"M(0,0)", "EBO(M,5,3,-45,45)"}, ellipse},
    };
    for (const auto& c : cases) {
        const Pixels arc = drawn(c.lines);
        EXPECT_TRUE(isPartOf(arc, c.figure)) << c.lines.back();
        EXPECT_GT(arc.size(), 40u) << c.lines.back();
    }
    // Both halves together give the whole figure back.
    Pixels halves = drawn({"KBO(M,4,0,180)"});
    halves.merge(drawn({"KBO(M,4,180,0)"}));
    EXPECT_EQ(halves, circle);
    // The circle about (360,330) with 120 pixels reaches column 479 on its
    // middle row; the ellipse 150..450 x 210..390 reaches its bottom row.
    EXPECT_TRUE(drawn({"KBO(M,4,-10,10)"}).count({479, 330}));
    EXPECT_TRUE(drawn({"M(0,0)", "EBO(M,5,3,260,280)"}).count({300, 390}));
}

TEST(ArcPixels, SectorOutlineLiesOnTheCircle) {
    const Pixels circle = drawn({"KRS(M,4)"});
    // Without the two radii (everything left of and below the centre pixel
    // row/column is the arc) the sector's outline is part of the circle.
    Pixels outline;
    for (const auto& p : drawn({"KSE(M,4,90,270)"}))
        if (p.first < 357) outline.insert(p);
    EXPECT_TRUE(isPartOf(outline, circle));
    EXPECT_GT(outline.size(), 100u);
}
