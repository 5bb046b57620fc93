// The main window driven through its keys as a user would: lines, scripts,
// the held Esc and the graphics keys.
#include "WindowDriver.h"
#include "app/ErrorMargin.h"
#include "app/HeldKeys.h"
#include "script/Interpreter.h"

#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

using namespace quandril;
using quandril::testing::DialogAnswers;
using quandril::testing::WindowDriver;

TEST(MainWindowRun, F1RewritesTheTypedLine) {
    WindowDriver w;
    w.typeLine("a = 3*4");
    w.key(Qt::Key_F1);
    // F1 evaluates the caret line and appends its value with two decimal places.
    EXPECT_EQ(w.text(), "a = 3*4 = 12.00");
    EXPECT_TRUE(w.dialogs.seen.isEmpty());
}

TEST(MainWindowRun, F11DrawsTheScriptAndEndsWithTheMessage) {
    WindowDriver w;
    w.setText("begin\nKOR(10,1)\nA(-2,1)\nB(7,5)\nGER(A,B)\nend.");
    w.key(Qt::Key_F11);
    EXPECT_EQ(w.dialogs.seen, QStringList{"Skript-Ende"});
    EXPECT_TRUE(w.control<QWidget>("Panel3")->isVisible());
    EXPECT_TRUE(w.pictureDrawn());
    EXPECT_TRUE(w.text().contains("    k = 0.44"));
    // After the run, focus goes back to the editor.
    EXPECT_EQ(w.window().focusWidget(), &w.editor());
}

// The endless loop must end with Esc while the runner keeps the window alive;
// if it did not, the guard holds Esc after a while and the test fails.
TEST(MainWindowRun, HeldEscEndsAnEndlessLoopAtOnce) {
    WindowDriver w;
    w.setText("begin\n_start\ngoto(start)\nend.");
    bool escPressed = false, guardNeeded = false;
    // The timers use the window as context, so they are dropped with it. Esc is pressed after 200
    // ms; the 10 s guard makes a failing loop end instead of hanging the test.
    QTimer::singleShot(200, &w.window(), [&] {
        QTest::keyPress(&w.editor(), Qt::Key_Escape);
        escPressed = true;
    });
    QTimer::singleShot(10000, &w.window(), [&] {
        guardNeeded = true;
        HeldKeys::instance().hold(HeldKey::Esc);
    });
    // key returns only when the run ends; both timers can fire during the run's event processing.
    w.key(Qt::Key_F11);
    EXPECT_TRUE(escPressed);
    EXPECT_FALSE(guardNeeded) << "Esc did not end the loop";
    EXPECT_EQ(w.dialogs.seen, QStringList{"Skript-Ende"});
    // Releasing Esc keeps the key state from carrying into other tests.
    QTest::keyRelease(&w.editor(), Qt::Key_Escape);
}

// A dialog deleted while Esc was down never delivers its release; the next
// run must not end at once because of it.
TEST(MainWindowRun, AStaleEscDoesNotEndTheNextRun) {
    WindowDriver w;
    // Esc goes down with no release; the run must still get through and set a to 1.
    QTest::keyPress(&w.editor(), Qt::Key_Escape);
    w.setText("begin\na = 1\nend.");
    w.key(Qt::Key_F11);
    EXPECT_EQ(w.window().interpreter().variables.of('a'), 1.0);
}

TEST(MainWindowRun, FailedLinesGetAMarkUntilEdited) {
    WindowDriver w;
    w.setText("begin\nEL2(A,B)\nb = 2\nend.");
    w.key(Qt::Key_F11);
    const QTextBlock failed = w.editor().document()->findBlockByNumber(1);
    // Only the failing EL2 line is marked; typing on it removes the mark.
    EXPECT_TRUE(ErrorMargin::isMarked(failed));
    EXPECT_FALSE(ErrorMargin::isMarked(failed.next()));
    w.caretTo(1);
    w.typeLine("x");
    EXPECT_FALSE(ErrorMargin::isMarked(w.editor().document()->findBlockByNumber(1)));
}

TEST(MainWindowRun, F9WritesTheStatisticsOfTheSelection) {
    WindowDriver w;
    w.setText("1\n2\n3");
    w.selectLines(0, 2);
    w.key(Qt::Key_F9);
    const QStringList lines = w.text().split('\n');
    EXPECT_GT(lines.size(), 9);
    EXPECT_TRUE(w.text().contains("Streuung")) << w.text().toStdString();
    w.caretTo(0);
    // With only a caret and no numbers marked, F9 reports that instead of writing.
    w.key(Qt::Key_F9);
    EXPECT_EQ(w.dialogs.seen.value(0), "Kein Zahlenbereich markiert ! ");
}

// Modifiers must match exactly: Ctrl Shift F10 is none of the three F10 keys.
TEST(MainWindowRun, GraphicsFontKeysAndTheirMessages) {
    WindowDriver w;
    const int standard = w.window().interpreter().drawing.graphicsFontSize;
    // standard + 1 presses take the size from standard to -1, so each Ctrl F10 lowers it by one.
    for (int i = 0; i < standard + 1; ++i)
        w.key(Qt::Key_F10, Qt::ControlModifier);
    EXPECT_EQ(w.window().interpreter().drawing.graphicsFontSize, -1);
    w.key(Qt::Key_F10, Qt::ShiftModifier);
    w.key(Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
    // Shift F10 raises the size to 0, and Ctrl Shift F10 leaves it there.
    EXPECT_EQ(w.window().interpreter().drawing.graphicsFontSize, 0);
    w.key(Qt::Key_F10);
    // Plain F10 goes back to the standard size and reports both sizes.
    EXPECT_EQ(w.window().interpreter().drawing.graphicsFontSize, standard);
    EXPECT_EQ(
        w.dialogs.seen.last(),
        QString(" Aktuelle Schriftgröße in Grafiken: %1\n Standard-Schriftgröße in Grafiken: %1")
            .arg(standard));
    w.dialogs.seen.clear();
    ASSERT_FALSE(w.window().interpreter().drawing.boldSwitch);
    // Two presses of F12 switch bold on and then off, one message each.
    w.key(Qt::Key_F12);
    w.key(Qt::Key_F12);
    w.key(Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_EQ(w.dialogs.seen,
              (QStringList{" Fettschrift in Grafik EIN ", " Fettschrift in Grafik AUS ",
                           "<Shift F9> derzeit unbelegt !"}));
}

TEST(MainWindowRun, PictureKeysNeedTheVisiblePanel) {
    WindowDriver w;
    w.key(Qt::Key_F5);
    w.key(Qt::Key_F5, Qt::ControlModifier);
    // Both keys together record this single message.
    EXPECT_EQ(w.dialogs.seen, QStringList{"Zuerst <Grafik Ein> anklicken !"});
    w.dialogs.queue(DialogAnswers::type("7"));
    w.key(Qt::Key_F5, Qt::ShiftModifier);
    w.key(Qt::Key_F5, Qt::ShiftModifier);
    // Shift F5 works without the panel: the first press asks for the number 7, the second switches
    // the redirection off and leaves the number at 7.
    EXPECT_EQ(w.window().interpreter().drawing.pictureNumber, 7);
    // mid(1) skips the earlier message from F5.
    EXPECT_EQ(w.dialogs.seen.mid(1),
              (QStringList{"Erste Bildnummer", "Druckumleitung in JPEG-Bilder: AUS "}));
}

TEST(MainWindowRun, F3PlacesThePanelOverTheEditorsRightQuarter) {
    WindowDriver w;
    auto* panel = w.control<QWidget>("Panel3");
    w.key(Qt::Key_F3);
    ASSERT_TRUE(panel->isVisible());
    const QPoint editorLeft = w.editor().mapTo(w.window().centralWidget(), QPoint(0, 0));
    // The panel's left edge lies three quarters across the editor, measured in the central
    // widget's coordinates.
    EXPECT_EQ(panel->x(), editorLeft.x() + qRound(0.75 * w.editor().width()));
    EXPECT_EQ(panel->y(), 16);
    EXPECT_GE(w.editor().width(), w.window().centralWidget()->width() / 2 - 20);
    // A second F3 hides the panel again.
    w.key(Qt::Key_F3);
    EXPECT_FALSE(panel->isVisible());
}

TEST(MainWindowRun, RightClickShowsTheWorldCoordinates) {
    WindowDriver w;
    w.typeLine("KOR(10,1)");
    w.key(Qt::Key_F1);
    auto* image = w.control<QLabel>("Image1");
    ASSERT_TRUE(image->isVisible());
    QTest::mouseClick(image, Qt::RightButton, Qt::NoModifier, QPoint(150, 150));
    QTest::mouseClick(image, Qt::RightButton, Qt::NoModifier, QPoint(1, 1));
    QTest::mouseClick(image, Qt::RightButton, Qt::ShiftModifier, QPoint(1, 1));
    // Clicking at 150,150 gives the origin and clicking at 1,1 gives -9.93/9.93; the Shift click
    // records nothing.
    EXPECT_EQ(w.dialogs.seen, (QStringList{"P(0.00/0.00)", "P(-9.93/9.93)"}));
}

TEST(MainWindowRun, DraggingThePictureMovesThePanel) {
    WindowDriver w;
    w.key(Qt::Key_F3);
    auto* panel = w.control<QWidget>("Panel3");
    auto* image = w.control<QLabel>("Image1");
    const QPoint before = panel->pos();
    QTest::mousePress(image, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseMove(image, QPoint(-20, 40));
    QTest::mouseRelease(image, Qt::LeftButton, Qt::NoModifier, QPoint(-20, 40));
    // The press at 10,10 and the release at -20,40 move the panel by their difference, -30 and
    // +30.
    EXPECT_EQ(panel->pos(), before + QPoint(-30, 30));
}

TEST(MainWindowRun, EditingKeys) {
    WindowDriver w;
    w.setText("a\nb\nc");
    w.caretTo(1);
    // Ctrl Y deletes the caret line, Ctrl Return inserts a line holding a pilcrow, and Ctrl Z
    // undoes that insert.
    w.key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(w.text(), "a\nc");
    w.key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(w.text(), "a\n\u00b6\nc");
    w.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.text(), "a\nc");
}
