#include "TestSupport.h"
#include "graphics/GraphicsWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

using namespace quandril;
using quandril::test::Session;

namespace {

struct Segment {
    int x1, y1, x2, y2;
};

// The lines drawn, rebuilt from the recorded moveTo/lineTo calls.
std::vector<Segment> segmentsOf(const RecordingCanvas& canvas) {
    std::vector<Segment> segments;
    int x = 0, y = 0;
    for (const auto& call : canvas.calls) {
        std::istringstream in(call);
        std::string op;
        int nx, ny;
        in >> op >> nx >> ny;
        if (op == "lineTo") segments.push_back({x, y, nx, ny});
        if (op == "moveTo" || op == "lineTo") {
            x = nx;
            y = ny;
        }
    }
    return segments;
}

// Executes one command line with F1 on a fresh recording.
std::vector<Segment> plot(Session& s, const std::string& command) {
    s.text.setLine(0, command);
    s.canvas.clear();
    s.f1(0);
    return segmentsOf(s.canvas);
}

} // namespace

TEST(GraphPlot, PoleDrawsBothBranchesWithoutAVerticalLine) {
    // 600 pixels hit x = 0 exactly (a failed sample), 599 never do (a jump).
    for (int size : {600, 599}) {
        Session s({""});
        s.in.drawing.pixelSize = size;
        const auto lines = plot(s, "FUN(1/x)");
        const int axis = WorldToPixel(s.in, 0, 0).x;
        bool left = false, right = false;
        for (const Segment& g : lines) {
            EXPECT_FALSE(std::min(g.x1, g.x2) < axis && std::max(g.x1, g.x2) > axis) << size;
            EXPECT_LT(std::abs(g.y2 - g.y1), size / 2) << size;
            left = left || g.x2 < axis;
            right = right || g.x1 > axis;
        }
        EXPECT_TRUE(left && right) << size;
    }
}

TEST(GraphPlot, CurveRunsOntoTheAxisAtTheEndsOfItsDomain) {
    for (int size : {600, 599}) {
        Session s({""});
        s.in.drawing.pixelSize = size;
        const auto lines = plot(s, "FUN(sqrt(25-x^2))");
        ASSERT_FALSE(lines.empty());
        const int axisY = WorldToPixel(s.in, 0, 0).y;
        const auto [first, last] =
            std::minmax_element(lines.begin(), lines.end(),
                                [](const Segment& a, const Segment& b) { return a.x1 < b.x1; });
        EXPECT_EQ(first->y1, axisY) << size;
        EXPECT_NEAR(first->x1, WorldToPixel(s.in, -5, 0).x, 1) << size;
        EXPECT_EQ(last->y2, axisY) << size;
        EXPECT_NEAR(last->x2, WorldToPixel(s.in, 5, 0).x, 1) << size;
    }
}

// Where the domain ends with the values settling inside the window, the curve
// ends at its last point; poles and logarithms still run to the window edge.
TEST(GraphPlot, DomainEdgesEndTheCurveUnlessTheValuesRunAway) {
    struct Case {
        const char* plot;
        double lowestY; // the lowest world y the lines may reach
    };
    const Case cases[] = {
        {"FUN(sqrt(16-x^2)-6)", -6},
        {"FUN(asin(x/3)/30)", -3},
        {"FUN(sqrt(x+3)-2)", -2},
        {"FUN(ln(x+9))", -10},
        {"FUN(log(x))", -10},
        {"FUN(-1/x)", -10},
        {"FUN(-sqrt(sqrt(4-x^2)))", -std::sqrt(2.0)},
    };
    for (int size : {600, 599}) {
        for (const Case& c : cases) {
            Session s({""});
            s.in.drawing.pixelSize = size;
            const auto lines = plot(s, c.plot);
            ASSERT_FALSE(lines.empty()) << c.plot;
            int lowest = 0;
            for (const Segment& g : lines)
                lowest = std::max({lowest, g.y1, g.y2});
            EXPECT_NEAR(lowest, WorldToPixel(s.in, 0, c.lowestY).y, 1) << c.plot << " " << size;
        }
    }
}

TEST(GraphPlot, IntervalRestrictsOnlyItsOwnPlot) {
    Session s({""});
    const auto inside = plot(s, "FUN(x^2,-1,2)");
    ASSERT_FALSE(inside.empty());
    // A piece is drawn when its right end lies in the interval.
    const int from = WorldToPixel(s.in, -1, 0).x - 1;
    const int to = WorldToPixel(s.in, 2, 0).x;
    for (const Segment& g : inside) {
        EXPECT_GE(std::min(g.x1, g.x2), from);
        EXPECT_LE(std::max(g.x1, g.x2), to);
    }
    // Limited to the window, the next graph runs along the edges outside it.
    const auto whole = plot(s, "AFF(2,x)");
    EXPECT_EQ(whole.front().x1, 0);
    EXPECT_EQ(whole.back().x2, 600);
}

TEST(GraphPlot, EndsWithTheBlueFrameAndTheDrawingPen) {
    Session s({"FUN(x)"});
    s.in.drawing.penWidth = 2;
    s.f1(0);
    const auto& calls = s.canvas.calls;
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(calls.end() - 4, calls.end()),
              (std::vector<std::string>{"pen 3 0,0,255 solid copy", "brush none",
                                        "rectangle 0 0 600 600", "pen 2 0,0,0 solid copy"}));
}

TEST(GraphPlot, MovedGraphIsRotatedThenShifted) {
    struct Case {
        const char* command;
        double x1, y1, x2, y2; // world ends of the drawn line
    };
    const Case cases[] = {
        {"BEW(0,3,0,0)", -10, 3, 10, 3},
        {"BEW(0,0,90,0)", 0, -10, 0, 10},
        {"BEW(1,0,90,0)", 1, -10, 1, 10},
    };
    for (const Case& c : cases) {
        Session s({""});
        const auto lines = plot(s, c.command);
        ASSERT_FALSE(lines.empty()) << c.command;
        const PixelPoint a = WorldToPixel(s.in, c.x1, c.y1);
        const PixelPoint b = WorldToPixel(s.in, c.x2, c.y2);
        EXPECT_EQ(lines.front().x1, a.x) << c.command;
        EXPECT_EQ(lines.front().y1, a.y) << c.command;
        EXPECT_EQ(lines.back().x2, b.x) << c.command;
        EXPECT_EQ(lines.back().y2, b.y) << c.command;
    }
}

TEST(TangentPieces, WholeLinesOrSegmentsNearTheGraph) {
    Session s({""});
    // Twenty whole lines from the bottom edge to the top edge (the horizontal
    // one at x = 0 from the left edge to the right edge).
    const auto lines = plot(s, "FNT(x^2,-20)");
    ASSERT_EQ(lines.size(), 20u);
    for (const Segment& g : lines) {
        const bool upright = g.y1 == 600 && g.y2 == 0;
        const bool across = g.x1 == 0 && g.x2 == 600 && g.y1 == 300 && g.y2 == 300;
        EXPECT_TRUE(upright || across) << g.x1 << " " << g.y1 << " " << g.x2 << " " << g.y2;
    }
    // Segments: the first always, the others only when their right end stays
    // below twice the half-width (x = -4 .. 3 for the parabola).
    EXPECT_EQ(plot(s, "FNT(x^2,20)").size(), 9u);
    EXPECT_EQ(plot(s, "FNT(x^2)").size(), plot(s, "FNT(x^2,100)").size());
    s.canvas.clear();
    for (const char* useless : {"FNT(x^2,0)", "FNT(x^2,-20000000)"}) {
        s.host.messages.clear();
        s.text.setLine(0, useless);
        s.f1(0);
        EXPECT_EQ(s.host.messages, std::vector<std::string>{" Auswertungsfehler ! "}) << useless;
    }
}

TEST(FunctionCommands, LeaveTheVariableXAsItWas) {
    const char* commands[] = {"FUN(x^2)",          "FNA(x^2)",         "FNT(x^2,5)",
                              "AFF(2,x)",          "BEW(1,1,30,x)",    "DIF(x^3,2,1)",
                              "INT(x^2,0,3)",      "NUL(x^2-4,0,0,5)", "TKP(x^2,1)",
                              "TNG(x^2,0,-1,0,5)", "SFF(x^2,x+2,0,5)", "GAU(1)"};
    for (const char* command : commands) {
        Session s({"x = 2", command});
        s.f1(0);
        s.f1(1);
        EXPECT_EQ(s.in.variables.of('x'), 2) << command;
    }
}

TEST(GraphPlot, ErrorFlagTellsAboutTheLastSample) {
    struct Case {
        const char* command;
        bool errorFlag;
    };
    const Case cases[] = {
        {"FUN(x)", false},
        {"FUN(sqrt(x+9.99))", false},
        // The curve runs into a gap at the right edge; the probe left of it succeeds.
        {"FUN(sqrt(9.99-x))", true},
        {"FNA(sqrt(9.99-x))", true},
    };
    for (const Case& c : cases) {
        Session s({c.command});
        s.f1(0);
        EXPECT_EQ(s.in.errorFlag, c.errorFlag) << c.command;
    }
}
