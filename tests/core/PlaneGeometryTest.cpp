/*
 * Checks the geometry commands on plane and space points. Each case runs setup lines that define
 * points and variables, then one command, and compares three things: the lines written below the
 * command, the message shown and the error flag. A case lists the command, its result lines, the
 * expected message and, where given, that the error flag ends set. Session replays lines one at a
 * time with f1 where one command's effect on the next matters. drawingOf and the recording canvas
 * check the drawing calls in pixels.
 */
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

// The text written for both k and d whenever the resulting line is vertical.
const std::string Vertical = "10000000000";

} // namespace

TEST(PlaneGeometry, Measures) {
    // With A(0,0), B(3,4) and C(0,4): LNG(A,B) = sqrt(3²+4²) = 5, and FLA(A,4,0,C) = 4·4/2 = 8.
    // SWP(A,B,0,5) averages the points to ((0+3+0)/3, (0+4+5)/3) = (1,3). STP(A,B,10) goes from A
    // by 10 times the unit vector (0.6,0.8) to (6,8). LNG(A) and STP(A,B), each one argument
    // short, show the Error message.
    expectCases({"A(0,0)", "B(3,4)", "C(0,4)", "r = 10", "k = -1"},
                {
                    {"LNG(A,B)", results({"z = 5.00"})},
                    {"SWI(1)", results({"z = 45.00"})},
                    {"SWI(k)", results({"z = -45.00"})},
                    {"STW(A,1,1)", results({"z = 45.00"})},
                    // The direction along x does not count.
                    {"STW(A,-1,1)", results({"z = 45.00"})},
                    {"STW(A,A)", results({"z = 0.00"})},
                    {"WIN(1,0,A,C)", results({"z = 90.00"})},
                    // A straight angle is reported as 0.
                    {"WIN(A,1,0,3,0)", results({"z = 0.00"})},
                    // Rounding carries this cosine a hair past 1; the angle is still 0.
                    {"WIN(0.1,0.7,A,0.3,2.1)", results({"z = 0.00"})},
                    {"FLA(A,4,0,C)", results({"z = 8.00"})},
                    {"FLA(C,A,B)", results({"z = 6.00"})},
                    {"HAP(A,B)", results({"= Z(1.50,2.00)"})},
                    {"SWP(A,B,0,5)", results({"= Z(1.00,3.00)"})},
                    {"STP(A,B,10)", results({"= Z(6.00,8.00)"})},
                    {"STP(A,B,r)", results({"= Z(6.00,8.00)"})},
                    {"LNG(A)", {}, Error},
                    {"SWI(1,2)", {}, Error},
                    {"SWI(2*k)", {}, Error},
                    {"STP(A,B)", {}, Error},
                });
}

TEST(PlaneGeometry, MidpointAndCentroidInSpace) {
    // The midpoint of A and B is (1,2,3), and the three-point average is (3/3, 6/3, 6/3) =
    // (1,2,2). A space point followed by only two numbers is an error.
    expectCases({"A(0,0,0)", "B(2,4,6)", "C(1,2,0)"},
                {
                    {"HAP(A,B)", results({"= Z(1.00,2.00,3.00)"})},
                    {"SWP(A,B,C)", results({"= Z(1.00,2.00,2.00)"})},
                    {"HAP(A,1,2)", {}, Error},
                });
}

TEST(PlaneGeometry, Lines) {
    // GER(A,B) has slope 4/9 ≈ 0.44 and intercept 1 + 2·4/9 ≈ 1.89. LOT(C,A,B) takes slope -9/4
    // through C(2,8), so d = 12.5, and it meets AB near (3.94,3.64), 4.77 from C. In
    // GWG(1,1,1,3,45) the vertical AB counts as 90 degrees; adding 45 gives slope tan 135° = -1
    // through (1,1), so d = 2. SSM(E,4,2) passes through the midpoint (2,1) with slope -2, so d =
    // 5. SGG(1,0,-1,2) meets y = x and y = -x + 2 at (1,1).
    expectCases(
        {"A(-2,1)", "B(7,5)", "C(2,8)", "D(2,1)", "E(0,0)", "F(1,0)", "G(0,-1.5)", "w = 90"},
        {
            {"GER(A,B)", results({"y = 0.44 * x + 1.89", "k = 0.44", "d = 1.89"})},
            // The sign of d is not folded into the operator.
            {"GER(G,2,-0.5)", results({"y = 0.50 * x + -1.50", "k = 0.50", "d = -1.50"})},
            {"GER(C,D)", results({"x = 2.00", "k = " + Vertical, "d = " + Vertical})},
            {"LOT(C,A,B)", results({"y = -2.25 * x + 12.50", "k = -2.25", "d = 12.50",
                                    "= S(3.94,3.64)", "z = 4.77"})},
            // BC horizontal: the perpendicular is vertical.
            {"LOT(1,5,E,F)", results({"x = 1.00", "k = " + Vertical, "d = " + Vertical,
                                      "= S(1.00,0.00)", "z = 5.00"})},
            // BC vertical: the foot lies on it at A's height.
            {"LOT(1,5,3,0,3,4)", results({"y = 0.00 * x + 5.00", "k = 0.00", "d = 5.00",
                                          "= S(3.00,5.00)", "z = 2.00"})},
            {"GWG(E,F,90)", results({"X = 0.00", "k = " + Vertical, "d = " + Vertical})},
            {"GWG(E,F,w)", results({"X = 0.00", "k = " + Vertical, "d = " + Vertical})},
            {"GWG(E,F,45)", results({"y = 1.00 * X + 0.00", "k = 1.00", "d = 0.00"})},
            // AB vertical counts as 90 degrees.
            {"GWG(1,1,1,3,45)", results({"y = -1.00 * X + 2.00", "k = -1.00", "d = 2.00"})},
            {"GWG(E,F,0)", {}, Error},
            {"SSM(E,4,2)",
             results({"y = -2.00 * x + 5.00", "k = -2.00", "d = 5.00", "= Z(2.00,1.00)"})},
            {"SSM(0,1,4,1)",
             results({"x = 2.00", "k = " + Vertical, "d = " + Vertical, "= Z(2.00,1.00)"})},
            {"SSM(1,0,1,4)",
             results({"y = 0.00 * x + 2.00", "k = 0.00", "d = 2.00", "= Z(1.00,2.00)"})},
            {"SYM(F,E,0,1)", results({"y = 1.00 * x + 0.00", "k = 1.00", "d = 0.00"})},
            {"SYM(-1,1,E,1,1)", results({"x = 0.00", "k = " + Vertical, "d = " + Vertical})},
            // A straight angle: the unit vectors cancel.
            {"SYM(-1,0,E,F)", results({"x = 0.00", "k = " + Vertical, "d = " + Vertical})},
            {"SGG(1,0,-1,2)", results({"= S(1.00,1.00)"})},
            {"SGG(w/90,0,-1,1+1)", results({"= S(1.00,1.00)"})},
            {"SGG(2,1,2,3)", results({"= Kein Schnittpunkt"}), "", true},
            {"SGG(1,0,-1)", {}, Error},
            {"GER(A)", {}, Error},
            {"LOT(A,B)", {}, Error},
        });
}

TEST(PlaneGeometry, PointMappings) {
    // SCH(P,3,-1) adds (3,-1) to (1,2). DRE(2,1,1,1,180) turns (2,1) half round (1,1) to (0,1).
    // SPI(3,2,1,0,1,5) mirrors (3,2) in the line x = 1 to (-1,2). STR(2,3,1,1,2) goes from (1,1)
    // by twice the offset (1,2) to (3,5).
    expectCases({"P(1,2)", "Q(1,0)", "Z(0,0)", "A(0,0)", "B(1,1)", "a = 2", "b = 3"},
                {
                    {"SCH(P,3,-1)", results({"= P(4.00,1.00)"})},
                    {"SCH(P,a,b)", results({"= P(3.00,5.00)"})},
                    {"DRE(Q,Z,90)", results({"= P(0.00,1.00)"})},
                    {"DRE(Q,Z,-90)", results({"= P(0.00,-1.00)"})},
                    {"DRE(2,1,1,1,180)", results({"= P(0.00,1.00)"})},
                    {"SPI(2,0,A,B)", results({"= P(0.00,2.00)"})},
                    {"SPI(0,2,A,B)", results({"= P(2.00,0.00)"})},
                    {"SPI(3,2,1,0,1,5)", results({"= P(-1.00,2.00)"})},
                    {"SPI(-2,2,1,0,1,5)", results({"= P(4.00,2.00)"})},
                    {"STR(2,3,1,1,2)", results({"= P(3.00,5.00)"})},
                    {"STR(P,Z,a)", results({"= P(2.00,4.00)"})},
                    {"SCH(P,1)", {}, Error},
                    {"SPI(P,A)", {}, Error},
                });
}

TEST(PlaneGeometry, PolygonImagesAreNamedAfterTheOriginal) {
    // The triangle A(0,0), B(4,0), C(2,3) underlies every case; with() appends the LIN line under
    // test.
    const Lines triangle = {"A(0,0)", "B(4,0)", "C(2,3)"};
    auto with = [&](const std::string& lin) {
        Lines setup = triangle;
        setup.push_back(lin);
        return setup;
    };
    // Here the images take the letters D to G, one per listed vertex. NSC(3,1) shifts every point
    // by (3,1). NDR(A,90) turns B(4,0) to (0,4). NSP(A,1,0) mirrors C in the x axis to (2,-3).
    // NST(A,2) doubles each distance from A.
    expectCases(
        with("LIN(A,B,C,A)"),
        {
            {"NSC(3,1)",
             results({"= D(3.00,1.00)", "= E(7.00,1.00)", "= F(5.00,4.00)", "= G(3.00,1.00)"})},
            {"NDR(A,90)",
             results({"= D(0.00,0.00)", "= E(0.00,4.00)", "= F(-3.00,2.00)", "= G(0.00,0.00)"})},
            {"NSP(A,1,0)",
             results({"= D(0.00,0.00)", "= E(4.00,0.00)", "= F(2.00,-3.00)", "= G(0.00,0.00)"})},
            {"NST(A,2)",
             results({"= D(0.00,0.00)", "= E(8.00,0.00)", "= F(4.00,6.00)", "= G(0.00,0.00)"})},
            {"NSC(1)", {}, Error},
        });
    // The open LIN(A,B,C) lists three vertices, so it gets three images.
    expectCases(with("LIN(A,B,C)"),
                {{"NSC(3,1)", results({"= D(3.00,1.00)", "= E(7.00,1.00)", "= F(5.00,4.00)"})}});
    // One vertex is a closed polygon of its own.
    expectCases(with("LIN(A)"), {{"NSC(1,1)", results({"= A(1.00,1.00)"})}});
    // Without a LIN nothing happens, silently.
    expectCases(triangle, {{"NSC(1,1)", {}}, {"NSC(1)", {}}});
    // A number without its partner coordinate, or an empty list, makes LIN itself an error.
    expectCases(triangle, {{"LIN(A,3)", {}, Error}, {"LIN()", {}, Error}});
}

TEST(PlaneGeometry, OnePolygonCommandConsumesTheLin) {
    // f1 runs the line at the given index. The lines are A, the two-vertex LIN, NSC(1) one
    // argument short, then two NSC(1,1).
    Session s({"A(0,0)", "LIN(A,2,0)", "NSC(1)", "NSC(1,1)", "NSC(1,1)"});
    for (int i = 0; i < 3; ++i)
        s.f1(i);
    // The stop at the count check leaves the polygon for the next command.
    EXPECT_EQ(s.host.messages, Lines{Error});
    // The first NSC(1,1) writes its two images below itself: 5 + 2 = 7 lines.
    s.f1(3);
    EXPECT_EQ(s.text.lines().size(), 7u);
    // The two inserted lines move the second NSC(1,1) from index 4 to 6; with the polygon used up,
    // it writes nothing.
    s.f1(6);
    EXPECT_EQ(s.text.lines().size(), 7u);
    EXPECT_FALSE(s.in.polygon.valid());
}

TEST(PlaneGeometry, ImageNamesStopAtZ) {
    // 14 open vertices: the images would run from O past Z.
    std::string lin = "LIN(0,0";
    // Vertices (0,0) to (13,0) in one open LIN.
    for (int i = 1; i < 14; ++i)
        lin += "," + std::to_string(i) + ",0";
    const test::CommandOutcome out = test::executeWithF1({lin + ")"}, "NSC(0,0)");
    // Indices 0 to 11 run through the twelve letters O to Z, so index 11 is already Z and indices
    // 12 and 13 stay Z.
    ASSERT_EQ(out.below.size(), 14u);
    EXPECT_EQ(out.below[0], "    = O(0.00,0.00)");
    EXPECT_EQ(out.below[11], "    = Z(11.00,0.00)");
    EXPECT_EQ(out.below[13], "    = Z(13.00,0.00)");
}

// Degenerate figures divide by zero or leave the range of arcsin and arccos:
// the command ends with the error flag and writes nothing.
TEST(PlaneGeometry, DegenerateFiguresSetTheErrorFlagAndWriteNothing) {
    // g = 1E200, far enough out to overflow when squared.
    expectCases({"A(1,1)", "B(1,1)", "C(4,5)", "g = 1" + std::string(200, '0'), "D(g,g)"},
                {
                    {"STP(A,B,2)", {}, "", true},
                    {"STP(A,B,0)", {}, "", true},
                    {"SYM(A,B,C)", {}, "", true},
                    {"SYM(C,A,B)", {}, "", true},
                    {"WIN(A,B,C)", {}, "", true},
                    {"WIN(C,A,B)", {}, "", true},
                    {"FLA(A,B,C)", {}, "", true},
                    {"LNG(1E308,0,-1E308,0)", {}, "", true},
                    {"STR(D,A,g)", {}, "", true},
                    // Defined although degenerate.
                    {"STW(A,B)", results({"z = 0.00"})},
                    {"GER(A,B)", results({"x = 1.00", "k = " + Vertical, "d = " + Vertical})},
                    {"SSM(A,B)",
                     results({"x = 1.00", "k = " + Vertical, "d = " + Vertical, "= Z(1.00,1.00)"})},
                    {"LOT(C,A,B)", results({"x = 4.00", "k = " + Vertical, "d = " + Vertical,
                                            "= S(4.00,1.00)", "z = 4.00"})},
                    {"SPI(C,A,B)", results({"= P(-2.00,5.00)"})},
                    {"PFL(A,B,2,2)", {}},
                });
}

TEST(PlaneGeometry, WrongCountsInAScriptComputeWithWhatWasRead) {
    // In a run, LNG(A) writes 5, which is |(3,4)|. GWG(A,1,0,0) yields y = 2x - 2, the line
    // through (3,4) and (1,0). Neither command shows the Error message.
    Session s({"begin", "A(3,4)", "LNG(A)", "GWG(A,1,0,0)", "end."});
    s.run();
    EXPECT_EQ(s.text.lines()[3], "    z = 5.00");
    // The runner has executed the equation line since.
    EXPECT_TRUE(s.text.lines()[5].starts_with("y = 2.00 * x + -2.00")) << s.text.lines()[5];
    EXPECT_EQ(std::count(s.host.messages.begin(), s.host.messages.end(), Error), 0);
}

TEST(PlaneGeometry, VerticalLinesAndSegmentsCrossTheWindow) {
    // x = 2 is pixel column 360 of the 600-pixel picture of -10..10.
    EXPECT_TRUE(has(drawingOf({"A(2,1)", "B(2,5)", "GER(A,B)"}), "lineTo 360 0"));
    EXPECT_TRUE(has(drawingOf({"GWG(2,0,3,0,90)"}), "lineTo 360 0"));
    // At 45 degrees through the origin, the line reaches the picture's corners at pixels (0,600)
    // and (600,0).
    const Lines sloped = drawingOf({"GWG(0,0,1,0,45)"});
    EXPECT_TRUE(has(sloped, "moveTo 0 600"));
    EXPECT_TRUE(has(sloped, "lineTo 600 0"));
    // GER marks A and B without letters and plots the line.
    const Lines ger = drawingOf({"GER(-2,1,7,5)"});
    EXPECT_TRUE(std::none_of(ger.begin(), ger.end(),
                             [](const std::string& c) { return c.starts_with("textOut"); }));
    EXPECT_GT(ger.size(), 500u);
}

TEST(PlaneGeometry, FiguresAndPolygonImagesAreDrawnInOrder) {
    // Pixel x = 300 + 30x and pixel y = 300 - 30y, so (4,0) becomes (420,300) and (2,3) becomes
    // (360,210). The polyline opens with a move and a line to its first point.
    const Lines lin = drawingOf({"LIN(0,0,4,0,2,3)"});
    const Lines polyline = {"moveTo 300 300", "lineTo 300 300", "lineTo 420 300", "lineTo 360 210"};
    EXPECT_TRUE(std::search(lin.begin(), lin.end(), polyline.begin(), polyline.end()) != lin.end());
    const Lines image = drawingOf({"LIN(0,0,4,0)", "NSC(1,1)"});
    // NSC(1,1) moves (0,0) and (4,0) to (1,1) and (5,1), which are pixels (330,270) and (450,270).
    const Lines moved = {"moveTo 330 270", "lineTo 330 270", "lineTo 450 270"};
    EXPECT_TRUE(std::search(image.begin(), image.end(), moved.begin(), moved.end()) != image.end());
    // REC's corners (2,3) and (-1,-2) come out as left, top, right, bottom: 270 210 360 360.
    EXPECT_TRUE(has(drawingOf({"REC(2,3,-1,-2)"}), "rectangle 270 210 360 360"));
}

TEST(PlaneGeometry, ArrowUsesAnInvertingPenAndRestoresThePen) {
    // PEN(3,4) sets the pen that the arrows must leave in place; the canvas is cleared afterwards
    // so that only the arrow's calls are checked.
    Session s({"PEN(3,4)", "PFL(0,0,5,0,2,2)", "PFL(0,0,5,0,1,9)"});
    s.f1(0);
    s.canvas.clear();
    // The tip (5,0) is pixel (450,300). The wings start 15 pixels back and 8 pixels to either
    // side, at (435,292) and (435,308).
    s.f1(1);
    EXPECT_TRUE(s.host.visible);
    // The arrow draws with a width-2 red notxor pen of its own.
    EXPECT_TRUE(has(s.canvas.calls, "pen 2 255,0,0 solid notxor"));
    // Shaft, then the wings to the tip at (5,0).
    for (const char* call : {"lineTo 450 300", "moveTo 435 292", "moveTo 435 308"})
        EXPECT_TRUE(has(s.canvas.calls, call)) << call;
    // Afterwards the pen is back to what PEN(3,4) set: width 3, blue, solid, copy mode.
    EXPECT_EQ(s.canvas.pen(), (Pen{3, colours::Blue, PenStyle::Solid, PenMode::Copy}));
    // A colour number outside the table draws in the pen's colour.
    s.canvas.clear();
    s.f1(2);
    EXPECT_TRUE(has(s.canvas.calls, "pen 1 0,0,255 solid notxor"));
}
