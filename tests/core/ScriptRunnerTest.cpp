/*
 * Runs whole scripts through Session to check the script runner: where it starts and stops, how
 * labels and relative targets jump, and what a start resets. It also checks how Esc, pauses, page
 * markers and prompts steer the run. The fake host supplies held keys and queued answers and
 * records messages, questions and actions. var reads one letter variable afterwards.
 */
#include "TestSupport.h"
#include "script/ScriptRun.h"

#include <gtest/gtest.h>

using namespace quandril;
using quandril::test::Session;
using Lines = std::vector<std::string>;

namespace {

double var(const Session& s, char letter) {
    return s.in.variables.of(letter);
}

} // namespace

TEST(RunScript, LongLoopRunsToTheEnd) {
    // n ends at 100000, and the assignment line is rewritten with its value.
    Session s({"begin", "n = 0", "_loop", "n = n+1", "ifls(n,100000,loop)", "end."});
    s.run();
    EXPECT_EQ(var(s, 'n'), 100000);
    EXPECT_EQ(s.text.line(3), "n = n+1 = 100000.00");
}

TEST(RunScript, ResultLinesOfACommandRunNext) {
    // GGT(12,18) writes "    z = 6" below itself, and the runner executes that line next, so a =
    // 6·2 = 12.
    Session s({"begin", "GGT(12,18)", "a = z*2", "end."});
    s.run();
    EXPECT_EQ(s.text.line(2), "    z = 6");
    EXPECT_EQ(var(s, 'a'), 12);
}

TEST(RunScript, StepLimitEndsAnEndlessLoopAsEscDoes) {
    Session s({"_oben", "n = n+1", "goto(oben)"});
    s.in.script.stepLimit = 301; // the label, then two lines per round
    s.run();
    // 301 steps cover the label and 150 rounds of two lines, so n stops at 150.
    EXPECT_EQ(var(s, 'n'), 150);
    EXPECT_FALSE(s.in.scriptRunning);
}

TEST(RunScript, EscHeldEndsTheRunBeforeTheNextLine) {
    Session s({"begin", "a = 1"});
    // Esc is held before the run starts, so not even a = 1 runs.
    s.host.held.insert(HeldKey::Esc);
    s.run();
    EXPECT_EQ(var(s, 'a'), 0);
}

TEST(RunScript, StartResetsTheRunState) {
    Session s({"end."});
    s.in.errorFlag = true;
    s.in.decimalPlaces = 5;
    s.in.variables.of('a') = 1;
    s.in.points.plane('A') = {1, 2};
    s.in.drawing.halfWidth = 3;
    s.in.drawing.printCounter = 4;
    s.in.script.funtex1 = "x^2";
    s.run();
    EXPECT_EQ(s.in.decimalPlaces, 2);
    EXPECT_EQ(var(s, 'a'), 0);
    EXPECT_EQ(s.in.points.plane('A').x, 0);
    EXPECT_EQ(s.in.drawing.halfWidth, 10);
    EXPECT_EQ(s.in.drawing.printCounter, 0);
    EXPECT_EQ(s.in.script.funtex1, "x^2") << "text variables survive";
    EXPECT_FALSE(s.in.errorFlag);
}

TEST(RunScript, EndsWhereTheScriptSays) {
    struct EndCase {
        Lines lines;
        int start;
        int caret; // caret line afterwards
    };
    // Each script stops at end., exit, wait(), a bare wait, or END. in capitals with spaces around
    // it, so b = 1 never runs. The error flag set beforehand must end cleared.
    const EndCase cases[] = {
        {{"begin", "a = 1", "end.", "b = 1"}, 0, 2},
        {{"x", "begin", "a = 1", "exit", "b = 1"}, 1, 1},
        {{"begin", "a = 1", "wait()", "b = 1"}, 0, 2},
        {{"begin", "a = 1", "wait", "b = 1"}, 0, 2},
        {{"begin", "a = 1", "  END.  ", "b = 1"}, 0, 2},
    };
    for (const auto& c : cases) {
        Session s(c.lines);
        s.in.errorFlag = true;
        s.run(c.start);
        EXPECT_EQ(var(s, 'a'), 1) << c.lines[c.start + 2];
        EXPECT_EQ(var(s, 'b'), 0) << c.lines[c.start + 2];
        EXPECT_EQ(s.text.caretLine(), c.caret) << c.lines[c.start + 2];
        EXPECT_FALSE(s.in.scriptRunning);
        EXPECT_FALSE(s.in.errorFlag);
    }
}

TEST(RunScript, WithoutEndRunsToTheEndOfTheText) {
    // wait(x) and wait(0) do not end the run.
    Session s({"begin", "a = 1", "wait(x)", "wait(0)", "b = 2"});
    s.run();
    EXPECT_EQ(var(s, 'b'), 2);
}

TEST(RunScript, WaitEndsOnEsc) {
    // Esc is pressed while the run waits, not before.
    struct EscDuringWait : test::FakeHost {
        int polls = 0;
        // keyHeld reports Esc only from the fourth poll on, so the run is already inside
        // wait(100000) when it sees Esc.
        bool keyHeld(HeldKey key) override { return key == HeldKey::Esc && ++polls > 3; }
    };
    VectorTextBuffer text({"begin", "wait(100000)", "a = 1"});
    EscDuringWait host;
    RecordingCanvas canvas;
    Interpreter in(text, host, canvas);
    in.RunScript();
    EXPECT_EQ(in.variables.of('a'), 0);
    EXPECT_EQ(text.caretLine(), 1);
}

TEST(RunScript, StatementsAreFoundInTheFirstEightCharacters) {
    // The first line's pause starts past the eighth character and is skipped. The others start
    // within it, even behind //. A pause without argument shows an empty message.
    Session s({"x = 1 // pause(nein)", "   pause(ja)", "// pause(Kommentar)", "pause"});
    s.run();
    EXPECT_EQ(s.host.messages, (Lines{"ja", "Kommentar", ""}));
}

TEST(RunScript, JumpTargets) {
    struct JumpCase {
        Lines lines;
        int start, column;
        std::string landed; // the variables set, a..e
    };
    const JumpCase cases[] = {
        // Labels: case-sensitive, anywhere in a line, from the start position on.
        {{"begin", "goto(oben)", "a = 1", "_Oben", "b = 1", "_oben", "c = 1"}, 0, 0, "c"},
        {{"begin", "goto(oben)", "a = 1", "_oben", "b = 1"}, 0, 0, "b"},
        {{"_oben", "begin", "goto(oben)", "a = 1"}, 1, 0, "a"},
        {{"_oben   begin", "goto(oben)", "a = 1"}, 0, 3, "a"},
        {{"begin", "goto(ziel)", "a = 1", "b = 1 // _ziel", "c = 1"}, 0, 0, "bc"},
        // Relative targets: the target line runs, then the one after it.
        {{"begin", "goto(2)", "a = 1", "b = 1", "c = 1"}, 0, 0, "bc"},
        {{"begin", "goto(2.5)", "a = 1", "b = 1", "c = 1"}, 0, 0, "bc"},
        {{"begin", "goto(1.5)", "a = 1", "b = 1", "c = 1"}, 0, 0, "bc"},
        {{"begin", "ifeq(1,1,2)", "a = 1", "b = 1"}, 0, 0, "b"},
        {{"begin", "ifeq(1,1,+2)", "a = 1", "b = 1"}, 0, 0, "b"},
        {{"begin", "goto(-5)", "a = 1"}, 0, 0, "a"},
        {{"begin", "ifeq(1,1,50)", "a = 1"}, 0, 0, "a"},
        {{"begin", "goto()", "a = 1", "_", "b = 1"}, 0, 0, "ab"},
        // A condition's values may be variables; anything else counts as 0.
        {{"d = 4", "ifgr(d,3,ja)", "a = 1", "_ja", "b = 1"}, 0, 0, "bd"},
        {{"ifeq(x+1,0,ja)", "a = 1", "_ja", "b = 1"}, 0, 0, "b"},
        {{"ifne(1, 1 ,ja)", "a = 1", "_ja", "b = 1"}, 0, 0, "ab"},
    };
    for (const auto& c : cases) {
        Session s(c.lines);
        // setCaret places the line and column where RunScript starts.
        s.text.setCaret(c.start, c.column);
        s.in.RunScript();
        std::string landed;
        for (char v = 'a'; v <= 'e'; ++v)
            if (var(s, v) != 0) landed += v;
        EXPECT_EQ(landed, c.landed) << c.lines[1] << " " << c.lines[2];
    }
}

TEST(RunScript, PauseKeys) {
    struct KeyCase {
        std::string key;
        bool visible, saving, library;
        Lines actions;
        Lines messages;
        bool aborted;
    };
    // An empty answer just goes on. F5 prints only with the picture visible, and saves instead
    // when saving replaces printing. F7 opens the calculator and shows Weiter, except in the
    // library. F2 with no page markers does nothing. Esc ends the run before a = 1.
    const KeyCase cases[] = {
        {"", true, false, false, {}, {"Hallo"}, false},
        {"<F5>", true, false, false, {"print Grafik 1"}, {"Hallo"}, false},
        {"<F5>", true, true, false, {"save"}, {"Hallo"}, false},
        {"<F5>", false, false, false, {}, {"Hallo"}, false},
        {"<F7>", false, false, false, {"calculator"}, {"Hallo", "Weiter"}, false},
        {"<F7>", false, false, true, {}, {"Hallo"}, false},
        {"<F2>", false, false, false, {}, {"Hallo"}, false},
        {"<ESC>", true, false, false, {}, {"Hallo"}, true},
    };
    for (const auto& c : cases) {
        Session s({"begin", "pause(Hallo)", "a = 1"});
        s.host.answers = {c.key};
        s.host.visible = c.visible;
        s.host.library = c.library;
        s.in.drawing.saveInsteadOfPrint = c.saving;
        s.run();
        EXPECT_EQ(s.host.actions, c.actions) << c.key;
        EXPECT_EQ(s.host.messages, c.messages) << c.key;
        EXPECT_EQ(var(s, 'a'), c.aborted ? 0 : 1) << c.key;
    }
}

TEST(RunScript, F2InAPauseGoesBackOnePage) {
    Session s({"begin", "PAG(0)", "n = n+1", "pag(0)", "m = m+1", "pause(Seite 2)", "end."});
    s.host.answers = {"<F2>", ""};
    s.run();
    EXPECT_EQ(var(s, 'n'), 2);
    EXPECT_EQ(var(s, 'm'), 2);
    EXPECT_EQ(s.host.messages.size(), 2u);
}

TEST(RunScript, PageTableKeepsTheFirstHundredMarkers) {
    Lines lines(150, "pag(0)");
    lines.push_back("end.");
    Session s(lines);
    s.run();
    ASSERT_EQ(s.in.script.pageTable.size(), 100u);
    EXPECT_EQ(s.in.script.pageTable.back(), 99);
}

TEST(RunScript, EmptyTextAnswerEndsTheRun) {
    // The empty reply to the Formel prompt aborts the run before a = 1.
    Session s({"begin", "intex1()", "a = 1"});
    s.run();
    EXPECT_EQ(s.host.questions, Lines{"Formel"});
    EXPECT_EQ(s.host.messages, Lines{"Abbruch: Fehler 1"});
    EXPECT_EQ(var(s, 'a'), 0);
}

TEST(RunScript, EscInAPromptClearsStoresAndPicture) {
    // Esc in any of these prompts resets variables and points and clears the picture, as the
    // rectangle call shows.
    for (const std::string prompt : {"invar(a)", "input2(P)", "input3(P)", "intex2(f)"}) {
        Session s({"begin", "b = 2", "A(1,2)", prompt, "a = 1"});
        s.host.answers = {"<ESC>"};
        s.run();
        EXPECT_EQ(var(s, 'a'), 0) << prompt;
        EXPECT_EQ(var(s, 'b'), 0) << prompt;
        EXPECT_EQ(s.in.points.plane('A').x, 0) << prompt;
        EXPECT_FALSE(s.canvas.callsOf("rectangle").empty()) << prompt;
    }
}
