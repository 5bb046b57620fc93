#include "CommandOutcome.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace quandril;
using quandril::test::CommandCase;
using quandril::test::drawingOf;
using quandril::test::Error;
using quandril::test::expectCases;
using quandril::test::has;
using quandril::test::results;
using quandril::test::Session;
using Lines = std::vector<std::string>;

namespace {

Lines only(const Lines& calls, const std::string& word) {
    Lines found;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(found),
                 [&](const std::string& c) { return c.starts_with(word + " "); });
    return found;
}

} // namespace

// The checks of the family outside a script, and the sizes no curve can be
// drawn for: those end the command through the fault rule (error flag, no
// message), never in a loop that does not end.
TEST(CirclesAndConics, ErrorsAndDegenerateSizesWriteNoLines) {
    expectCases({"KOR(10,1)", "M(0,0)", "A(1,1)", "B(2,2)", "N(6,0)"},
                {
                    {"KRS(M)", {}, Error},
                    {"KSE(M,0,0,90)", {}, Error},
                    {"KBO(M,2,0)", {}, Error},
                    {"EBO(M,0,1,0,90)", {}, Error},
                    {"RVE(257,1)", {}, Error},
                    {"RVE(0,1)", {}, Error},
                    {"RVE(6,0)", {}, Error},
                    // One corner: the side is 0.
                    {"RVE(1,1)", {}, Error},
                    {"ELL(3)", {}, Error},
                    {"PAR(1,2)", {}, Error},
                    {"SKG(M,-1,0,3)", {}, Error},
                    {"SKG(M,5,0)", {}, Error},
                    {"SKK(M,0,N,1)", {}, Error},
                    {"SKK(M,1,M,2)", {}, Error},
                    // Collinear points: the solver finds no centre.
                    {"KRU(M,A,B)", {}, Error, true},
                    {"KRI(M,A,B)", {}, Error, true},
                    {"ELL(0,1)", {}, "", true},
                    {"ELL(0.01,1)", {}, "", true},
                    {"ELL(100000,1)", {}, "", true},
                    {"HYP(0,1)", {}, "", true},
                    {"HYP(10,1)", {}, "", true},
                    {"HYP(20,1)", {}, "", true},
                    {"HYP(0.00001,1)", {}, "", true},
                    {"KRI(A,A,M)", {}, "", true},
                    {"BOG(M,M,A)", {}, "", true},
                    {"RVE(0.3,1)", {}, "", true},
                    // A fitted curve too large to draw leaves no lines either.
                    {"EL2(100000,0,0,1)", {}, "", true},
                });
}

TEST(CirclesAndConics, FittedCurvesAndIntersections) {
    expectCases({"r = 5", "KOR(10,1)", "M(0,0)", "N(6,0)"},
                {
                    {"EL2(3,0,0,2)", results({"a = 3.00", "b = 2.00"})},
                    {"EL2(2,1,1,2)", results({"a = 2.24", "b = 2.24"})},
                    // A singular system sets the flag.
                    {"EL2(1,1,2,2)", results({"Keine Ellipse"}), "", true},
                    {"EL2(1,0,2,0)", results({"Keine Ellipse"}), "", true},
                    // Solvable, but v < 0: no ellipse, and the flag stays clear.
                    {"EL2(2,0,3,1)", results({"Keine Ellipse"})},
                    {"HY2(2,0,3,1)", results({"a = 2.00", "b = 0.89"})},
                    {"HY2(1,1,2,1)", results({"Keine Hyperbel"})},
                    {"PA1(2,2)", results({"p = 1.00"})},
                    {"PA1(2,-2)", results({"p = 1.00"})},
                    {"PA1(-2,2)", results({"Keine Parabel"})},
                    {"PA1(2,0)", results({"Keine Parabel"})},
                    {"SKG(M,r,0,3)", results({"= S(4.00,3.00)", "= T(-4.00,3.00)"})},
                    // r, k and d are formulas.
                    {"SKG(M,2+3,1-1,6/2)", results({"= S(4.00,3.00)", "= T(-4.00,3.00)"})},
                    // A tangent gives S = T.
                    {"SKG(M,3,0,3)", results({"= S(0.00,3.00)", "= T(0.00,3.00)"})},
                    {"SKG(M,2,0,3)", results({"= Keine Schnittpunkte"}), "", true},
                    {"SKK(M,r,N,5)", results({"= S(3.00,4.00)", "= T(3.00,-4.00)"})},
                    // Centres at different heights: the radical line is sloped.
                    {"SKK(M,5,0,6,5)", results({"= S(4.00,3.00)", "= T(-4.00,3.00)"})},
                    {"SKK(M,1,N,1)", results({"= Keine Schnittpunkte"}), "", true},
                });
}

// Inside a script the checks are skipped and the arithmetic decides.
TEST(CirclesAndConics, ScriptsSkipTheChecks) {
    struct Case {
        std::string command;
        Lines below;
        bool errorFlag;
    };
    for (const Case& c : std::vector<Case>{
             {"SKK(M,1,M,2)", {}, true},
             {"RVE(0.3,1)", {}, true},
             {"RVE(1,1)", results({"z = 0.00"}), false},
             {"KSE(M,0,0,90)", results({"= P(0.00,0.00)", "= Q(0.00,0.00)"}), false},
             // Collinear points: the lines carry what the solver left.
             {"KRU(M,A,B)", results({"= U(0.00,0.00)", "r = 0.00"}), true},
         }) {
        Session s({"begin", "M(0,0)", "A(1,1)", "B(2,2)", c.command, "iferror(fehler)", "end.",
                   "_fehler", "pause(Fehler)", "end."});
        const Lines& text = s.run();
        const Lines below(text.begin() + 5, text.begin() + 5 + static_cast<long>(c.below.size()));
        EXPECT_EQ(below, c.below) << c.command;
        EXPECT_EQ(text[5 + c.below.size()], "iferror(fehler)") << c.command;
        const bool flagged = std::count(s.host.messages.begin(), s.host.messages.end(), "Fehler");
        EXPECT_EQ(flagged, c.errorFlag) << c.command;
    }
}

TEST(CirclesAndConics, CircleAndSectorBoxes) {
    // Centre (1,1) is pixel (330,270); the radius 2 is 60 pixels.
    const Lines circle = drawingOf({"KOR(10,1)", "M(1,1)", "KRS(M,-2)"});
    EXPECT_EQ(only(circle, "ellipse"), Lines{"ellipse 270 210 390 330"});
    EXPECT_TRUE(has(circle, "lineTo 333 270")); // the centre's cross
    EXPECT_TRUE(only(circle, "textOut").empty());

    const Lines sector = drawingOf({"KOR(10,1)", "M(0,0)", "KSE(M,2,0,90)"});
    EXPECT_EQ(only(sector, "pie"), Lines{"pie 240 240 360 360 360 300 300 240"});
    // The rays of an elliptic arc stand at polar angles with the radius along
    // x; its box ends one pixel beyond the vertices, where ELL's ellipse runs.
    const Lines arc = drawingOf({"KOR(10,1)", "M(0,0)", "EBO(M,4,2,0,90)"});
    EXPECT_EQ(only(arc, "arc"), Lines{"arc 180 240 421 361 420 300 300 180"});
}

TEST(CirclesAndConics, ArcThroughPointsStartsAtAAndEndsTowardsB) {
    // From the ray MA (45 degrees) to the ray MB (180 degrees); B only gives a direction.
    const Lines calls = drawingOf({"KOR(10,1)", "M(0,0)", "A(2,2)", "B(-5,0)", "BOG(M,A,B)"});
    const Lines arcs = only(calls, "arc");
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_TRUE(arcs[0].starts_with("arc 215 215 385 385 385 215 ")) << arcs[0];
    // Along the negative x axis the ray point lies far to the left.
    const Lines horizontal = drawingOf({"KOR(10,1)", "M(0,0)", "A(2,0)", "B(0,3)", "BOG(M,A,B)"});
    EXPECT_EQ(only(horizontal, "arc"), Lines{"arc 240 240 360 360 30000300 240 300 210"});
}

TEST(CirclesAndConics, RegularPolygonStoresItsCornersAsFarAsTheTableReaches) {
    Session s({"KOR(10,1)", "RVE(4,2)", "PNT(A)", "PNT(D)"});
    for (int i : {0, 1, 3, 5}) // each command writes one line below itself
        s.f1(i);
    EXPECT_EQ(s.text.lines(), Lines({"KOR(10,1)", "RVE(4,2)", "    z = 2.83", "PNT(A)",
                                     "    = A(0.00,2.00)", "PNT(D)", "    = D(2.00,0.00)"}));

    Session many({"begin", "RVE(120,1)", "end."});
    many.run();
    EXPECT_NEAR(many.in.points.planeSlot(100).x, std::cos(100 * 3.0 * 3.14159265358979 / 180),
                1e-12);
    EXPECT_GE(only(many.canvas.calls, "lineTo").size(), 120u);
}

TEST(ConicPlotter, CurvesRunFromVertexToVertexOrEdge) {
    // Ellipse a = 3: from (-3,0), pixel (210,300), over the top to (3,0) and again below.
    const Lines ellipse = drawingOf({"KOR(10,1)", "ELL(3,2)"});
    const Lines moves = only(ellipse, "moveTo");
    const Lines lines = only(ellipse, "lineTo");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(moves.front(), "moveTo 210 300");
    EXPECT_EQ(lines.back(), "lineTo 390 300");
    EXPECT_TRUE(has(lines, "lineTo 300 240")); // top
    EXPECT_TRUE(has(lines, "lineTo 300 360")); // bottom

    // The left branch of the hyperbola starts on the curve at the window edge,
    // (-10, 6.36), not on the axis.
    const Lines hyperbola = drawingOf({"KOR(10,1)", "HYP(3,2)"});
    EXPECT_TRUE(has(hyperbola, "moveTo 0 109"));
    EXPECT_TRUE(has(hyperbola, "moveTo 0 491"));
    EXPECT_FALSE(has(hyperbola, "moveTo 0 300"));
    EXPECT_EQ(only(hyperbola, "lineTo").back(), "lineTo 210 300");

    const Lines parabola = drawingOf({"KOR(10,1)", "PAR(0.5)"});
    EXPECT_EQ(only(parabola, "moveTo").front(), "moveTo 300 300");
    EXPECT_TRUE(has(parabola, "lineTo 600 205")); // (10, sqrt(10))
    EXPECT_TRUE(has(parabola, "lineTo 600 395"));
}

TEST(ObliqueProjection, AxesAndParameters) {
    // PFA(-1) suppresses the axes; the parameters are stored all the same.
    Session quiet({"KOR(5,0)", "PFA(-1)", "SRD(0.5,30)", "P(2,0,0)", "SRK(P)"});
    for (int i = 0; i < 3; ++i)
        quiet.f1(i);
    quiet.canvas.clear();
    quiet.f1(2);
    EXPECT_TRUE(quiet.canvas.calls.empty());
    quiet.f1(3);
    quiet.f1(4);
    EXPECT_EQ(quiet.text.lines().back(), "    = P(-0.87,-0.50)");
    EXPECT_FALSE(quiet.in.mode3D);
    EXPECT_NEAR(quiet.in.points.plane('P').x, -0.8660254, 1e-7);

    Session s({"KOR(10,0)", "PEN(3,2)", "SRD(0.5,45)"});
    s.f1(0);
    s.f1(1);
    const Font before = s.canvas.font();
    s.canvas.clear();
    s.f1(2);
    const Lines& axes = s.canvas.calls;
    EXPECT_TRUE(has(axes, "pen 1 0,0,255 solid copy"));
    EXPECT_TRUE(has(axes, "moveTo 0 300") && has(axes, "lineTo 600 300"));
    EXPECT_TRUE(has(axes, "moveTo 300 0") && has(axes, "lineTo 300 600"));
    // The label at the pixel of (-10,-10), moved right and up by twice the size of "A".
    EXPECT_TRUE(has(axes, "textOut 10 576 x-Achse"));
    // Pen and font are those of before.
    EXPECT_EQ(only(axes, "pen").back(), "pen 3 255,0,0 solid copy");
    EXPECT_EQ(s.canvas.font(), before);
    EXPECT_EQ(s.in.drawing.penWidth, 3);
}
