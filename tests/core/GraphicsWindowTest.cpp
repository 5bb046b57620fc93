/*
 * Tests the graphics window commands through sessions that run script lines with F1 and record
 * each canvas call as text. The Graphics helper clears the record before running one line, so only
 * that line's drawing is compared. followedBy and wroteText search the record for an adjacent pair
 * of calls or a written label. Other tests call WorldToPixel, PixelToWorld, GridStep,
 * ResetDrawingForScript and LoadPictureByKey directly, and the picture tests give the host a table
 * of files keyed by name. After each command the tests read the drawing state, the stored
 * variables and points, the host messages and the visible flag.
 */
#include "graphics/GraphicsWindow.h"
#include "CommandOutcome.h"
#include "TestSupport.h"
#include "graphics/CoordinateSystem.h"
#include "graphics/GraphicsWindowCommands.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace quandril;
using quandril::test::CommandCase;
using quandril::test::has;
using quandril::test::Session;
using Calls = std::vector<std::string>;

namespace {

// The call `second` directly after the call `first`.
bool followedBy(const Calls& calls, const std::string& first, const std::string& second) {
    // The bound i + 1 < size needs no subtraction, so an empty record cannot wrap the unsigned
    // index.
    for (std::size_t i = 0; i + 1 < calls.size(); ++i)
        if (calls[i] == first && calls[i + 1] == second) return true;
    return false;
}

bool wroteText(const Calls& calls, const std::string& text) {
    return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) {
        // The blank before the text keeps a label that merely ends in the same letters from
        // matching.
        return c.starts_with("textOut ") && c.ends_with(" " + text);
    });
}

// A session whose text is the one line, executed with F1 after the canvas
// record of the set-up was cleared.
struct Graphics : Session {
    explicit Graphics(std::vector<std::string> lines) : Session(std::move(lines)) {}
    // The returned reference points into the live record and changes with the next canvas call.
    // Tests that run further lines copy it first.
    const Calls& f1Only(int i) {
        canvas.clear();
        f1(i);
        return canvas.calls;
    }
};

} // namespace

TEST(WorldToPixel, MapsTheWorldSquareOntoThePicture) {
    Session s;
    struct Case {
        double x, y;
        int px, py;
    };
    // The world square -10..10 maps onto 600 pixels, 30 per unit, with y pointing down. For
    // example, (2,3) gives 300 + 60 = 360 and 300 - 90 = 210. Coordinates far out of range end at
    // 1000000000.
    for (const Case& c : std::vector<Case>{{0, 0, 300, 300},
                                           {10, 10, 600, 0},
                                           {-10, -10, 0, 600},
                                           {2, 3, 360, 210},
                                           {0.05, 0, 302, 300}, // 301.5 rounds to even
                                           {1e300, -1e300, 1000000000, 1000000000}}) {
        const PixelPoint p = WorldToPixel(s.in, c.x, c.y);
        EXPECT_EQ(p.x, c.px) << c.x;
        EXPECT_EQ(p.y, c.py) << c.y;
    }
    const WorldPoint w = PixelToWorld(s.in, 360, 210);
    EXPECT_DOUBLE_EQ(w.x, 2);
    EXPECT_DOUBLE_EQ(w.y, 3);
}

TEST(KOR, HalfWidthIsTheRoundedAbsoluteValue) {
    struct Case {
        std::string line;
        int halfWidth;
    };
    // A width that rounds to zero falls back to 10, as 0 and 0.4 show. The values 2.5 and 3.5
    // round to the even 2 and 4, and a variable name is read as its value.
    for (const Case& c : std::vector<Case>{{"KOR(0,1)", 10},
                                           {"KOR(0.4,1)", 10},
                                           {"KOR(-5,1)", 5},
                                           {"KOR(2.5,1)", 2},
                                           {"KOR(3.5,1)", 4},
                                           {"KOR(g,1)", 7},
                                           {"kor( 20 , 2 )", 20}}) {
        Session s({"g = 7", c.line});
        // The preset 3 proves that every case writes a new width.
        s.in.drawing.halfWidth = 3;
        s.f1(0);
        s.f1(1);
        EXPECT_EQ(s.in.drawing.halfWidth, c.halfWidth) << c.line;
        EXPECT_TRUE(s.host.messages.empty()) << c.line;
        EXPECT_TRUE(s.host.visible) << c.line;
    }
}

TEST(KOR, ArgumentErrorsLeaveThePictureUnchanged) {
    // Mode 3, a missing mode, mode -1, the expression 2*g, no arguments, a width of 1e12 and the
    // fractional RAS mode 2.5 are all rejected before anything is drawn.
    for (const char* line : {"KOR(10,3)", "KOR(10)", "KOR(10,-1)", "KOR(2*g,1)", "KOR()",
                             "KOR(1000000000000,1)", "RAS(10,2.5)"}) {
        Graphics s({line});
        s.in.drawing.halfWidth = 4;
        EXPECT_TRUE(s.f1Only(0).empty()) << line;
        EXPECT_EQ(s.host.messages, Calls{" Auswertungsfehler ! "}) << line;
        EXPECT_EQ(s.in.drawing.halfWidth, 4) << line;
    }
}

TEST(KOR, ModeDecidesBetweenFrameAxesGridAndNothing) {
    struct Case {
        std::string line;
        std::size_t lines; // lineTo calls
        bool frame;        // the one-pixel black frame
        std::size_t texts; // labels
        bool cleared;
    };
    // Mode 0.5 only clears, and mode 0 adds the frame. Mode 1 draws the two axes and the unit tick
    // (3 lines, 6 labels). Mode 2 draws a grid: step 2 over -10..10 gives 11 lines each way plus
    // 2. RAS draws as KOR does but never clears with white.
    for (const Case& c : std::vector<Case>{
             {"KOR(10,0.5)", 0, false, 0, true},
             {"KOR(10,0)", 0, true, 0, true},
             {"KOR(10,1)", 3, true, 6, true},
             {"KOR(10,2)", 2 * 11 + 2, false, 2 * 11 + 2, true},
             {"RAS(10,1)", 3, true, 6, false},
         }) {
        Graphics s({c.line});
        const Calls calls = s.f1Only(0);
        EXPECT_EQ(s.canvas.callsOf("lineTo").size(), c.lines) << c.line;
        EXPECT_EQ(s.canvas.callsOf("textOut").size(), c.texts) << c.line;
        EXPECT_EQ(followedBy(calls, "pen 1 0,0,0 solid copy", "rectangle 0 0 600 600"), c.frame)
            << c.line;
        EXPECT_EQ(has(calls, "brush 255,255,255"), c.cleared) << c.line;
    }
}

TEST(KOR, AxesCarryTheirLabelsAndTheUnitTick) {
    Graphics s({"KOR(10,1)"});
    const Calls calls = s.f1Only(0);
    // At 30 pixels per unit, the tick at x = 1 runs from y 297 to y 303, and the axis ends carry
    // the labels 10 and -10.
    for (const char* call : {"lineTo 600 300", "lineTo 300 600", "moveTo 330 297", "lineTo 330 303",
                             "textOut 330 300  1 ", "textOut 300 0  10 ", "textOut 0 300  -10 ",
                             "pen 1 0,0,255 solid copy"})
        EXPECT_TRUE(has(calls, call)) << call;
    // The labels are blue in size 8, the canvas ends in Arial at GraphicsFontSize, black.
    EXPECT_TRUE(has(calls, "font Arial 8 normal 0,0,255"));
    // Afterwards the font is back to Arial 12 black and the pen to width 1 black, whatever the
    // blue labels used.
    EXPECT_EQ(s.canvas.font(), (Font{"Arial", 12, false, colours::Black}));
    EXPECT_EQ(s.canvas.pen(), (Pen{1, colours::Black, PenStyle::Solid, PenMode::Copy}));
}

TEST(KOR, GridIsDottedWithLabelsEveryStep) {
    Graphics s({"KOR(10,2)"});
    const Calls calls = s.f1Only(0);
    for (const char* call : {"pen 1 0,0,255 dotted copy", "textOut 0 300 -10", "textOut 300 0  10",
                             "textOut 540 300   8", "pen 3 0,0,0 solid copy",
                             "textOut 5 283 X-Achse", "textOut 300 583 Y-Achse"})
        EXPECT_TRUE(has(calls, call)) << call;
    // The grid colour depends on the mode: blue after the grid of mode 2, red after the frame of
    // mode 0.
    EXPECT_EQ(s.in.drawing.gridColour, colours::Blue);
    Graphics frame({"KOR(10,0)"});
    frame.f1Only(0);
    EXPECT_EQ(frame.in.drawing.gridColour, colours::Red);
}

TEST(KOR, GridStepKeepsTheLabelsFew) {
    struct Case {
        long long b, step;
    };
    // The table gives a step of 1 up to 5, 2 up to 20, 4 up to 40, 6 up to 60, 8 at 80, 10 up to
    // 100, 12 at 101, 100 at 1000, and 100000000 at 1000000000.
    for (const Case& c : std::vector<Case>{{1, 1},
                                           {5, 1},
                                           {6, 2},
                                           {20, 2},
                                           {21, 4},
                                           {40, 4},
                                           {41, 6},
                                           {60, 6},
                                           {80, 8},
                                           {81, 10},
                                           {100, 10},
                                           {101, 12},
                                           {1000, 100},
                                           {1000000000, 100000000}})
        EXPECT_EQ(GridStep(c.b), c.step) << c.b;
    // With b = 1000000000 the step is 100000000, which gives 21 labels each way over -b..b, plus
    // the two axis names.
    Graphics s({"KOR(1000000000,2)"});
    s.f1Only(0);
    EXPECT_EQ(s.canvas.callsOf("textOut").size(), 2u * 21 + 2);
}

TEST(KOR, ResetsPenAndPointColourButKeepsTheFontStyle) {
    Graphics s({"PEN(3,2)", "PFA(4)", "TXN(Courier)", "TXG(3)", "KOR(10,1)"});
    for (int i = 0; i < 4; ++i)
        s.f1(i);
    // The first four lines change the pen, the point colour, the font name and the size. KOR then
    // resets pen, point colour, name and size, but the bold that Courier set stays.
    s.f1Only(4);
    const DrawingState& st = s.in.drawing;
    EXPECT_EQ(st.penWidth, 1);
    EXPECT_EQ(st.penColour, colours::Black);
    EXPECT_EQ(st.pointColour, colours::Black);
    EXPECT_EQ(s.canvas.font(), (Font{"Arial", 12, true, colours::Black}));
}

TEST(KOR, PageBackLabelOnKorAndClrButNotRas) {
    for (const char* line : {"KOR(10,1)", "CLR(0)", "RAS(10,1)"}) {
        Graphics s({line});
        s.in.drawing.pageBackLabel = true;
        // Only RAS leaves the back label out.
        const bool expected = std::string(line) != "RAS(10,1)";
        EXPECT_EQ(wroteText(s.f1Only(0), "<F2=Back>"), expected) << line;
    }
}

TEST(CLR, ClearsStoresAndOnlyZeroClearsThePicture) {
    struct Case {
        std::string line;
        bool drawn, stores;
    };
    // CLR(0) clears the picture, the stores and the list position. CLR(1) clears only the stores,
    // and CLR(2) clears neither. Clearing the stores also clears errorFlag, which is preset true
    // along with listPosition 3 so that each reset shows.
    for (const Case& c : std::vector<Case>{
             {"CLR(0)", true, true}, {"CLR(1)", false, true}, {"CLR(2)", false, false}}) {
        Graphics s({"a = 5", "A(1,2)", c.line});
        s.f1(0);
        s.f1(1);
        s.in.script.listPosition = 3;
        s.in.errorFlag = true;
        const Calls calls = s.f1Only(2);
        EXPECT_EQ(has(calls, "rectangle 0 0 600 600"), c.drawn) << c.line;
        EXPECT_EQ(s.in.variables.of('a') == 0, c.stores) << c.line;
        EXPECT_EQ(s.in.points.plane('A').x == 0, c.stores) << c.line;
        EXPECT_EQ(s.in.errorFlag, !c.stores) << c.line;
        EXPECT_EQ(s.in.script.listPosition == 0, c.drawn) << c.line;
        EXPECT_TRUE(s.canvas.callsOf("lineTo").empty()) << "no axes: " << c.line;
    }
}

TEST(PEN, WidthAndColourNumber) {
    struct Case {
        std::string line;
        bool error;
        Pen pen;
    };
    const Pen start{1, colours::Black, PenStyle::Solid, PenMode::Copy};
    // A width of 2.5 gives 2, and widths must lie in 1..100. Colour numbers run from -1 to 8: -1
    // is an invisible black pen, 2 red, 4 blue and 8 white. Any rejection reports a message and
    // keeps the start pen.
    for (const Case& c : std::vector<Case>{
             {"PEN(2,2)", false, {2, colours::Red, PenStyle::Solid, PenMode::Copy}},
             {"PEN(2.5,4)", false, {2, colours::Blue, PenStyle::Solid, PenMode::Copy}},
             {"PEN(100,8)", false, {100, colours::White, PenStyle::Solid, PenMode::Copy}},
             {"PEN(3,-1)", false, {3, colours::Black, PenStyle::Invisible, PenMode::Copy}},
             {"PEN(0,1)", true, start},
             {"PEN(101,1)", true, start},
             {"PEN(1,9)", true, start},
             {"PEN(1,-2)", true, start},
             {"PEN(1)", true, start},
             {"PEN(1,2,3)", true, start},
         }) {
        Graphics s({c.line});
        s.f1Only(0);
        EXPECT_EQ(!s.host.messages.empty(), c.error) << c.line;
        EXPECT_EQ(CurrentPen(s.in.drawing), c.pen) << c.line;
    }
}

TEST(PEN, InvisiblePenDrawsNothingUntilTheNextColour) {
    Graphics s({"PEN(3,-1)", "A(1,1)", "PEN(2,3)", "B(1,1)"});
    s.host.visible = true;
    s.f1(0);
    s.canvas.clear();
    s.f1(1);
    // The point mark uses width 2 but keeps the invisible style from PEN(3,-1) until PEN(2,3)
    // makes the pen visible again. Afterwards the canvas pen is the current green pen.
    EXPECT_TRUE(has(s.canvas.calls, "pen 2 0,0,0 invisible copy"));
    s.f1(2);
    s.canvas.clear();
    s.f1(3);
    EXPECT_TRUE(has(s.canvas.calls, "pen 2 0,0,0 solid copy"));
    EXPECT_EQ(s.canvas.pen(), (Pen{2, colours::Green, PenStyle::Solid, PenMode::Copy}));
}

TEST(PFA, PointColourAndSuppressedMarks) {
    Graphics s({"PFA(-1)", "A(1,2)", "PFA(2)", "B(1,2)"});
    s.host.visible = true;
    s.f1(0);
    // PFA(-1) suppresses the mark, but the point is still stored.
    EXPECT_TRUE(s.f1Only(1).empty());
    EXPECT_EQ(s.in.points.plane('A').y, 2);
    s.f1(2);
    const Calls calls = s.f1Only(3);
    // B(1,2) is labelled at (330,240) with a width-2 red pen, and the font keeps the red.
    EXPECT_TRUE(has(calls, "textOut 330 240 B"));
    EXPECT_TRUE(has(calls, "pen 2 255,0,0 solid copy"));
    EXPECT_EQ(s.canvas.font().colour, colours::Red);

    // Colour 9, 8.4, -1.5, a second argument and no argument are rejected, while 7.6 below is
    // accepted as 8, which is white.
    for (const char* line : {"PFA(9)", "PFA(8.4)", "PFA(-1.5)", "PFA(1,2)", "PFA()"}) {
        Graphics e({line});
        e.f1(0);
        EXPECT_EQ(e.host.messages, Calls{" Auswertungsfehler ! "}) << line;
    }
    Graphics rounded({"PFA(7.6)"});
    rounded.f1(0);
    EXPECT_EQ(rounded.in.drawing.pointColour, colours::White);
}

TEST(FIL, FillsFromThePointUpToTheBorderColour) {
    struct Case {
        std::string line;
        std::string fill; // the recorded calls, empty for an error
    };
    // Border number 1 means black and 4 blue. A single fill number picks a listed colour (2 red, 5
    // yellow), while three numbers give RGB components in 0..255. The brush returns to none after
    // the flood fill.
    for (const Case& c : std::vector<Case>{
             {"FIL(0,0,1,2)", "brush 255,0,0|floodFill 300 300 0,0,0"},
             {"FIL(2,3,4,255,128,0)", "brush 255,128,0|floodFill 360 210 0,0,255"},
             {"FIL(a,a,1,5)", "brush 255,255,0|floodFill 330 270 0,0,0"},
             {"FIL(0,0,1,256,0,0)", ""},
             {"FIL(0,0,1,0,-1,0)", ""},
             {"FIL(0,0,9,1)", ""},
             {"FIL(0,0,1,9)", ""},
             {"FIL(0,0,1,2,3,4,5)", ""},
             {"FIL(0,0)", ""},
         }) {
        Graphics s({"a = 1", c.line});
        s.f1(0);
        const Calls calls = s.f1Only(1);
        if (c.fill.empty()) {
            EXPECT_TRUE(calls.empty()) << c.line;
            EXPECT_EQ(s.host.messages, Calls{" Auswertungsfehler ! "}) << c.line;
            continue;
        }
        // The expected string holds two calls separated by the bar.
        const auto bar = c.fill.find('|');
        EXPECT_EQ(calls, (Calls{c.fill.substr(0, bar), c.fill.substr(bar + 1), "brush none"}))
            << c.line;
    }
}

TEST(PointCommands, ResultLines) {
    const std::vector<std::string> plane = {"A(1.5,-2)", "B(3,4)"};
    // Plane points print with two decimals, and UMS copies B into C. A number in place of a point
    // name, or a wrong argument count, fails.
    quandril::test::expectCases(plane, {
                                           {"PNT(A)", {"    = A(1.50,-2.00)"}},
                                           {"PNT(b)", {"    = B(3.00,4.00)"}},
                                           {"PNT(5)", {}, " Auswertungsfehler ! "},
                                           {"PNT(A,B)", {}, " Auswertungsfehler ! "},
                                           {"KXY(A)", {"    x = 1.50", "    y = -2.00"}},
                                           {"KXY(A,B)", {}, " Auswertungsfehler ! "},
                                           {"UMS(C,B)", {"    = C(3.00,4.00)"}},
                                           {"UMS(C)", {}, " Auswertungsfehler ! "},
                                       });
    // A point with three coordinates prints and copies all three of them.
    quandril::test::expectCases({"A(1,2,3)"},
                                {
                                    {"PNT(A)", {"    = A(1.00,2.00,3.00)"}},
                                    {"KXY(A)", {"    x = 1.00", "    y = 2.00", "    z = 3.00"}},
                                    {"UMS(D,A)", {"    = D(1.00,2.00,3.00)"}},
                                });
}

TEST(UMS, ErasesTheOldMarkAndKeepsTheOldPoint) {
    Graphics s({"S(2,3)", "UMS(F,S)"});
    s.f1(0);
    const Calls calls = s.f1Only(1);
    const auto white = std::find(calls.begin(), calls.end(), "textOut 360 210 S");
    const auto mark = std::find(calls.begin(), calls.end(), "textOut 360 210 F");
    ASSERT_NE(white, calls.end());
    ASSERT_NE(mark, calls.end());
    // The old label S is overwritten in white before F is labelled at the same pixel, and S keeps
    // its coordinates.
    EXPECT_LT(white, mark);
    EXPECT_TRUE(has(calls, "pen 2 255,255,255 solid copy"));
    EXPECT_EQ(s.in.points.plane('S').x, 2);
    EXPECT_EQ(s.in.points.plane('F').y, 3);
}

TEST(PNT, MarksThePointOnlyWhileTheGraphicsAreShown) {
    for (bool visible : {false, true}) {
        Graphics s({"A(2,3)", "PNT(A)"});
        s.f1(0);
        s.host.visible = visible;
        // The point is stored either way, but the mark appears only while the host shows the
        // graphics.
        EXPECT_EQ(has(s.f1Only(1), "textOut 360 210 A"), visible);
    }
}

TEST(SCS, SnapshotComesBackWithSCR) {
    Graphics s({"SCR(0)", "SCS(0)", "SCR(0)"});
    // SCR before any SCS draws nothing. After SCS, the 600 by 600 snapshot is drawn back at the
    // origin.
    EXPECT_TRUE(s.f1Only(0).empty()) << "nothing saved yet";
    s.f1(1);
    EXPECT_EQ(s.f1Only(2), Calls{"drawPicture 600 600 0 0 600 600"});
}

TEST(LPC, LoadsFitsAndShowsThePicture) {
    const Picture wide{1200, 300, std::vector<std::uint32_t>(1200 * 300, 0x123456)};
    struct Case {
        std::string line;
        Calls calls;
        std::string message = {};
    };
    // The 1200 by 300 picture is halved to 600 by 150 to fit, unless the second argument is 0, and
    // a grey fill goes first. A name not found directly is looked up under dataMath, as Haus.jpg
    // shows. A missing file or an empty name draws nothing silently. An empty first or second
    // argument next to a comma is an error, and an unreadable file gives its own message.
    for (const Case& c : std::vector<Case>{
             {"LPC(bild.jpg)", {"fillAll 105,105,105", "drawPicture 600 150 0 0 600 150"}},
             {"LPC( bild.jpg , 1 )", {"fillAll 105,105,105", "drawPicture 600 150 0 0 600 150"}},
             {"LPC(bild.jpg,0)", {"fillAll 105,105,105", "drawPicture 1200 300 0 0 1200 300"}},
             {"LPC(Haus.jpg)", {"fillAll 105,105,105", "drawPicture 600 150 0 0 600 150"}},
             {"LPC(fehlt.jpg)", {}},
             {"LPC()", {}},
             {"LPC(,1)", {}, " Auswertungsfehler ! "},
             {"LPC(bild.jpg,)", {}, " Auswertungsfehler ! "},
             {"LPC(kaputt.jpg)", {}, "Daten-Fehler"},
         }) {
        Graphics s({c.line});
        s.host.files = {
            {"bild.jpg", wide}, {"/daten/Haus.jpg", wide}, {"kaputt.jpg", std::nullopt}};
        s.host.dataMath = "/daten";
        EXPECT_EQ(s.f1Only(0), c.calls) << c.line;
        EXPECT_EQ(s.host.messages,
                  c.message.empty() ? std::vector<std::string>{} : std::vector{c.message})
            << c.line;
        // The window is shown only when something was drawn.
        EXPECT_EQ(s.host.visible, !c.calls.empty()) << c.line;
    }
}

TEST(LPC, UnreadablePictureInAScriptSetsTheErrorFlag) {
    Graphics s({"LPC(kaputt.jpg)", "iferror(kaputt)", "end.", "_kaputt", "a = 1", "end."});
    s.host.files = {{"kaputt.jpg", std::nullopt}};
    // In a script, the unreadable picture raises no message. Reaching a = 1 past the first end.
    // shows that iferror jumped to the label line.
    s.run();
    EXPECT_EQ(s.in.variables.of('a'), 1);
    EXPECT_TRUE(s.host.messages.empty());
}

TEST(ResetDrawingForScript, RestoresTheDefaultsAndTheStyleByScreen) {
    struct Case {
        bool boldSwitch, largeScreen, bold;
    };
    // Bold comes back only with the switch on and a small screen, and savedBold matches it.
    for (const Case& c :
         std::vector<Case>{{false, false, false}, {true, false, true}, {true, true, false}}) {
        Session s;
        DrawingState& st = s.in.drawing;
        st.boldSwitch = c.boldSwitch;
        st.largeScreen = c.largeScreen;
        st.penWidth = 5;
        st.penVisible = false;
        st.noPointMarks = st.whiteBox = true;
        st.halfWidth = 3;
        st.printCounter = 4;
        st.fillColour = colours::Red;
        // Every field changed above must return to its default: a solid black pen of width 1,
        // marks and box off, half-width 10, counter 0 and fill black.
        ResetDrawingForScript(s.in);
        EXPECT_EQ(CurrentPen(st), (Pen{1, colours::Black, PenStyle::Solid, PenMode::Copy}));
        EXPECT_FALSE(st.noPointMarks || st.whiteBox);
        EXPECT_EQ(st.halfWidth, 10);
        EXPECT_EQ(st.printCounter, 0);
        EXPECT_EQ(st.fillColour, colours::Black);
        EXPECT_EQ(s.canvas.font().bold, c.bold);
        EXPECT_EQ(st.savedBold, c.bold);
    }
}

TEST(LoadPictureByKey, ShrinksOnlyLargerPicturesAndMakesTheFontBold) {
    struct Case {
        int w, h;
        std::string drawn;
    };
    // Pictures within 600 by 600 keep their size, and larger ones are scaled to fit. So 1200x300
    // becomes 600x150, and 400x900 becomes 400 * 600 / 900 = 266.7, drawn 267 wide.
    for (const Case& c : std::vector<Case>{{300, 200, "drawPicture 300 200 0 0 300 200"},
                                           {1200, 300, "drawPicture 600 150 0 0 600 150"},
                                           {400, 900, "drawPicture 267 600 0 0 267 600"}}) {
        Graphics s({});
        s.host.files = {
            {"p.jpg",
             Picture{c.w, c.h, std::vector<std::uint32_t>(static_cast<std::size_t>(c.w) * c.h)}}};
        EXPECT_TRUE(LoadPictureByKey(s.in, "p.jpg"));
        EXPECT_EQ(s.canvas.callsOf("drawPicture"), Calls{c.drawn});
        EXPECT_TRUE(s.canvas.font().bold);
        EXPECT_TRUE(s.host.visible);
    }
    Graphics broken({});
    broken.host.files = {{"p.jpg", std::nullopt}};
    // An unreadable entry returns false and leaves the canvas record empty.
    EXPECT_FALSE(LoadPictureByKey(broken.in, "p.jpg"));
    EXPECT_TRUE(broken.canvas.calls.empty());
}
