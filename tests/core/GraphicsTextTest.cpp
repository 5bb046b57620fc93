/*
 * Tests the graphics text commands by running script lines through a session and comparing the
 * recorded canvas calls, chiefly textOut, with expected strings. TextSession runs every line
 * except the last with F1 as set-up, clears the canvas record, then runs the last line, so only
 * that line's calls are compared. It fills funtex1 and funtex2 first so that commands can print
 * the stored formula. Other tests set drawing switches such as boldSwitch and largeScreen, or the
 * canvas font, before F1 and then read back the font, the drawing state and the host messages.
 * World point (0,0) lands on pixel (300,300), and one unit spans 30 pixels.
 */
#include "TestSupport.h"
#include "graphics/SymbolFont.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace quandril;
using quandril::test::Session;
using Calls = std::vector<std::string>;

namespace {

// Executes the set-up lines with F1, then the last line with a fresh canvas
// record; funtex1 and funtex2 hold the given formula.
struct TextSession : Session {
    explicit TextSession(std::vector<std::string> lines, std::string funtex = {})
        : Session(std::move(lines)) {
        // Both formula slots get the same text. TXZ and TXT print it with "y = " in front, while
        // TEX's <funtex1> prints it bare.
        in.script.funtex1 = in.script.funtex2 = funtex;
        const int last = text.lineCount() - 1;
        for (int i = 0; i < last; ++i)
            f1(i);
        canvas.clear();
        f1(last);
    }
    Calls texts() const { return canvas.callsOf("textOut"); }
};

} // namespace

TEST(TXZ, WritesTheTypedTextOnItsLine) {
    struct Case {
        std::string line;
        std::string call; // the textOut call
    };
    // S = 600: x = 600 div 46 + 10 = 23, y = (600 div 26) * n - 2 = 23n - 2.
    for (const Case& c : std::vector<Case>{
             {"TXZ(0,abc)", "textOut 23 21 abc "},
             {"TXZ(26,abc)", "textOut 23 21 abc "},
             {"TXZ(x,abc)", "textOut 23 21 abc "},
             {"TXZ(2.5,abc)", "textOut 23 21 abc "},
             {"TXZ(25,abc)", "textOut 23 573 abc "},
             {"TXZ(3,Hallo Welt, 2)", "textOut 23 67 Hallo Welt, 2 "},
             {"TXZ( 4 ,  zwei  Blanks)", "textOut 23 90   zwei  Blanks "},
             {"TXZ(1,FunTex1)", "textOut 23 21 y = x^2 "},
             {"TXV(2,a = <a>)", "textOut 23 44 a = 3 "},
             {"TXV(2,Punkt [A])", "textOut 23 44 Punkt A(1/2.5) "},
         }) {
        TextSession s({"a = 3", "A(1,2.5)", c.line}, "x^2");
        EXPECT_EQ(s.texts(), Calls{c.call}) << c.line;
        EXPECT_EQ(s.text.line(2), c.line) << "the line keeps its blanks";
    }
}

// Without the comma nothing is written. The stored line comes back with its blanks removed, unlike
// the successful lines above, which keep theirs.
TEST(TXZ, MissingCommaIsAnError) {
    TextSession s({"TXZ(3 Hallo)"});
    EXPECT_TRUE(s.texts().empty());
    EXPECT_EQ(s.host.messages, Calls{" Auswertungsfehler ! "});
    EXPECT_EQ(s.text.line(0), "TXZ(3Hallo)");
}

TEST(TXT, PreparesTheTextAndPlacesItAtTheWorldPoint) {
    struct Case {
        std::string line;
        std::string call;
    };
    // TXT reworks the text after the second comma. Typed blanks vanish and letters are lowered,
    // while each underscore or quote becomes a single blank, and a quote capitalises the letter
    // after it. A trailing underscore or quote leaves a trailing blank, and later commas stay in
    // the text. With a = 1, TXT(a,-a,...) lands at (330,330).
    for (const Case& c : std::vector<Case>{
             {R"(TXT(2,3,das_"haus))", "textOut 360 210 das Haus"},
             {R"(TXT(0,0,dreieck_"abc))", "textOut 300 300 dreieck Abc"},
             {R"(TXT(0,0,"a"b))", "textOut 300 300  A B"},
             {"TXT(0,0,Ein Satz__mit___Lücken_)", "textOut 300 300 einsatz mit lücken "},
             {"TXT(a,-a,x,y)", "textOut 330 330 x,y"},
             {R"x(TXT(0,0,ende"))x", "textOut 300 300 ende "},
             {"TXT(0,0,funtex2)", "textOut 300 300 y = 2*x"},
         }) {
        TextSession s({"a = 1", c.line}, "2*x");
        EXPECT_EQ(s.texts(), Calls{c.call}) << c.line;
        EXPECT_TRUE(s.host.messages.empty()) << c.line;
    }
    // A single argument is too few for TXT: it gives the evaluation error message and writes no
    // text.
    TextSession wrong({"TXT(1)"});
    EXPECT_TRUE(wrong.texts().empty());
    EXPECT_EQ(wrong.host.messages, Calls{" Auswertungsfehler ! "});
}

TEST(TEX, SubstitutesValuesAndLowersTextsWithoutParentheses) {
    struct Case {
        std::string line;
        std::string call;
    };
    // TEX fills in values as TXV does. The table expects lower case for "wert_3" and for the
    // formula, but capitals once a point's parentheses appear in the text.
    for (const Case& c : std::vector<Case>{
             {"TEX(0,0,Wert_<a>)", "textOut 300 300 wert_3"},
             {"TEX(0,0,Punkt[A])", "textOut 300 300 PUNKTA(1/2.5)"},
             {"TEX(0,0,<funtex1>)", "textOut 300 300 x^2"},
         }) {
        TextSession s({"a = 3", "A(1,2.5)", c.line}, "X^2");
        EXPECT_EQ(s.texts(), Calls{c.call}) << c.line;
    }
}

TEST(TXR, WhiteBoxBehindTheText) {
    struct Case {
        std::string setting;
        bool whiteBox;
    };
    for (const Case& c : std::vector<Case>{{"TXR(0)", false}, {"TXR(1)", true}, {"TXR(2)", true}}) {
        // Each run first switches the box on with TXR(1). So TXR(0) must turn it off, and any
        // other setting here keeps it on.
        TextSession s({"TXR(1)", c.setting, "TXT(0,0,ab)"});
        EXPECT_EQ(s.in.drawing.whiteBox, c.whiteBox) << c.setting;
        // With the box, a white pen and brush paint a rectangle from the text origin (300,300) to
        // (316,318). The pen then returns to black and the brush to none. Without the box, only
        // the font and the empty brush precede the text.
        const Calls expected =
            c.whiteBox ? Calls{"font Arial 12 normal 0,0,0", "pen 1 255,255,255 solid copy",
                               "brush 255,255,255",          "rectangle 300 300 316 318",
                               "pen 1 0,0,0 solid copy",     "brush none",
                               "textOut 300 300 ab"}
                       : Calls{"font Arial 12 normal 0,0,0", "brush none", "textOut 300 300 ab"};
        EXPECT_EQ(s.canvas.calls, expected) << c.setting;
    }
}

TEST(TXF, BoldOnlyWhileBoldSwitchIsOn) {
    struct Case {
        std::string line;
        bool boldSwitch, bold;
        bool error = false;
    };
    // Bold appears only for TXF(1) with the switch on, and TXF(0) clears it. The rejected forms (a
    // value of 2, a second argument, no argument) each report one message and leave the bold font
    // that was set before F1.
    for (const Case& c : std::vector<Case>{{"TXF(1)", false, false},
                                           {"TXF(1)", true, true},
                                           {"TXF(0)", true, false},
                                           {"TXF(2)", true, true, true},
                                           {"TXF(1,1)", true, true, true},
                                           {"TXF()", true, true, true}}) {
        Session s({c.line});
        s.in.drawing.boldSwitch = c.boldSwitch;
        Font f = s.canvas.font();
        f.bold = true;
        s.canvas.setFont(f);
        s.f1(0);
        EXPECT_EQ(s.canvas.font().bold, c.bold) << c.line;
        EXPECT_EQ(s.host.messages.size(), c.error ? 1u : 0u) << c.line;
    }
}

TEST(TXG, SizeRelativeToGraphicsFontSize) {
    struct Case {
        std::string line;
        bool boldSwitch, largeScreen, boldBefore;
        int size;
        bool bold;
    };
    // The base size is 12 on a small screen and 14 on a large one, and the argument is added to
    // it: 12 + 3 = 15, 14 + 3 = 17, 12 - 2 = 10. The argument 2.5 gives 14, so it counts as 2. The
    // bold result must also be stored in savedBold.
    for (const Case& c : std::vector<Case>{
             {"TXG(3)", false, false, true, 15, true},
             {"TXG(3)", true, true, false, 17, false},
             {"TXG(-2)", true, false, false, 10, true},
             {"TXG(-2)", false, false, true, 10, false},
             {"TXG(0)", true, false, false, 12, true},
             {"TXG(0)", true, true, false, 14, false},
             {"TXG(2.5)", false, false, false, 14, false},
         }) {
        Session s({c.line});
        s.in.drawing.boldSwitch = c.boldSwitch;
        s.in.drawing.largeScreen = c.largeScreen;
        Font f = s.canvas.font();
        f.bold = c.boldBefore;
        s.canvas.setFont(f);
        s.f1(0);
        EXPECT_EQ(s.canvas.font().size, c.size) << c.line;
        EXPECT_EQ(s.canvas.font().bold, c.bold) << c.line;
        EXPECT_EQ(s.in.drawing.savedBold, c.bold) << c.line;
    }
    // A later KOR brings the size back to 12 after TXG(3).
    TextSession back({"TXG(3)", "KOR(10,1)"});
    EXPECT_EQ(back.canvas.font().size, 12);
}

TEST(TXN, FontNameAndTheBoldCourierFonts) {
    struct Case {
        std::string line;
        std::string name;
        bool bold;
    };
    // Names are upper-cased, with underscores turned into blanks. The Courier names and MS
    // LineDraw come out bold, while Times New Roman does not.
    for (const Case& c : std::vector<Case>{{"TXN(Courier_New)", "COURIER NEW", true},
                                           {"TXN(courier)", "COURIER", true},
                                           {"TXN(MS_LineDraw)", "MS LINEDRAW", true},
                                           {"TXN(Times_New_Roman)", "TIMES NEW ROMAN", false}}) {
        Session s({c.line});
        s.f1(0);
        EXPECT_EQ(s.canvas.font().name, c.name) << c.line;
        EXPECT_EQ(s.canvas.font().bold, c.bold) << c.line;
    }
    // Switching from a Courier font to another font restores savedBold, which is set false here,
    // so the bold that Courier forced goes away.
    Session restored({"TXN(Courier)", "TXN(Arial)"});
    restored.in.drawing.savedBold = false;
    restored.f1(0);
    restored.f1(1);
    EXPECT_FALSE(restored.canvas.font().bold);
}

TEST(LIB, LabelAtTheMidpointInThePenColour) {
    // The midpoint of A(-2,4) and B(4,0) is (1,2), which is pixel (330,240). The label takes pen
    // colour 4 (blue) rather than the red point colour from PFA(2), and is lowered.
    TextSession s({"A(-2,4)", "B(4,0)", "PEN(1,4)", "PFA(2)", "LIB(A,B,Strecke_AB,x)"});
    EXPECT_EQ(s.canvas.calls,
              (Calls{"font Arial 12 normal 0,0,255", "brush none", "textOut 330 240 strecke_ab"}));
}

TEST(WIB, GreekLabelInsideTheAngle) {
    // u = A - B = (4,0), v = C - B = (0,3): L = B + (2,0) + (0,2) = (2,2) -> (360,240).
    TextSession s({"A(4,0)", "B(0,0)", "C(0,3)", "PFA(3)", "WIB(A,B,C,-2,A)"});
    // The label is drawn at an offset of (-5,-10) from the computed (360,240), in Symbol with the
    // green from PFA(3). The font then returns to Arial.
    EXPECT_EQ(s.canvas.calls,
              (Calls{"font Symbol 12 normal 0,128,0", "font Symbol 12 normal 0,128,0", "brush none",
                     "textOut 355 230 a", "font Arial 12 normal 0,128,0"}));

    // A distance of 0 is rejected with the message.
    TextSession zero({"WIB(A,B,C,0,a)"});
    EXPECT_EQ(zero.host.messages, Calls{" Auswertungsfehler ! "});
    EXPECT_TRUE(zero.texts().empty());

    // A vertex that coincides with a leg is a floating-point fault: only the flag.
    TextSession degenerate({"A(1,1)", "B(1,1)", "WIB(A,B,C,2,a)"});
    EXPECT_TRUE(degenerate.in.errorFlag);
    EXPECT_TRUE(degenerate.texts().empty());
}

TEST(SymbolText, LatinLettersShowAsGreek) {
    struct Case {
        std::string latin, shown;
    };
    // SymbolText maps Latin letters to Greek ones, including p to π, q to θ and w to ω, and leaves
    // digits, blanks and the degree sign as they are. isSymbolFont ignores case.
    for (const Case& c : std::vector<Case>{{"abgdef", "αβγδεφ"},
                                           {"pqrsw", "πθρσω"},
                                           {"ABGDW", "ΑΒΓΔΩ"},
                                           {"a = 30°", "α = 30°"},
                                           {"12", "12"}})
        EXPECT_EQ(SymbolText(c.latin), c.shown) << c.latin;
    EXPECT_TRUE(isSymbolFont("Symbol"));
    EXPECT_TRUE(isSymbolFont("SYMBOL"));
    EXPECT_FALSE(isSymbolFont("Arial"));
}
