// The editing aids of the main window's menus and keys, driven through the
// window: the text the user sees and the messages that report the changes.
#include "WindowDriver.h"
#include "app/SearchDialog.h"
#include "script/Interpreter.h"

#include <QTextEdit>
#include <gtest/gtest.h>

using namespace quandril;
using quandril::testing::DialogAnswers;
using quandril::testing::WindowDriver;

TEST(MainWindowEdit, CtrlF7AndShiftF7ConvertTheSelectedLines) {
    WindowDriver w;
    w.setText("a\nb\nc");
    w.selectLines(0, 2);
    w.key(Qt::Key_F7, Qt::ControlModifier);
    // Three selected lines give four txz lines, the last one holding a blank.
    EXPECT_EQ(w.text(), "txz(00,a)\ntxz(01,b)\ntxz(02,c)\ntxz(03, )");
    w.selectLines(0, 3);
    w.key(Qt::Key_F7, Qt::ShiftModifier);
    // Shift F7 over those four lines strips the txz wrapping; again one more line results.
    EXPECT_EQ(w.text(), "a\nb\nc\n\n ");
    // With only a caret and no selection, each key refuses and shows its own message.
    w.caretTo(0);
    w.key(Qt::Key_F7, Qt::ControlModifier);
    w.key(Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_EQ(w.dialogs.seen,
              (QStringList{"Nur markierte Textzeilen werden umgewandelt ( + txz ) !",
                           "Nur markierte Textzeilen werden umgewandelt ( - txz ) !"}));
}

TEST(MainWindowEdit, NummerierenRenumbersUpToTheEndMark) {
    WindowDriver w;
    w.setText("#07 a\n#ab b\n#00 c\n#12 d");
    w.menu("Nummerieren");
    // Numbering stops at #00: the lines above it become #01 and #02, and the lines below keep
    // their numbers. The question is confirmed by default.
    EXPECT_EQ(w.text(), "#01 a\n#02 b\n#00 c\n#12 d");
    ASSERT_EQ(w.dialogs.seen.size(), 2);
    EXPECT_EQ(w.dialogs.seen[0], " Kopfzeilen #NN neu nummerieren ?      ");
    EXPECT_TRUE(w.dialogs.seen[1].endsWith(" Kopfzeilen neu nummeriert !"));

    // Answering Nein leaves the text as it was.
    w.dialogs.queue(DialogAnswers::click("Nein"));
    w.setText("#07");
    w.menu("Nummerieren");
    EXPECT_EQ(w.text(), "#07");
}

TEST(MainWindowEdit, LinkerRandAndTabsLoeschen) {
    WindowDriver w;
    w.setText("a\nb");
    w.dialogs.queue(DialogAnswers::type("3"));
    w.menu("Linker Rand");
    // A margin of 3 puts three spaces before b only, so one change is reported.
    EXPECT_EQ(w.text(), "a\n   b");
    w.dialogs.queue(DialogAnswers::type("x"));
    w.menu("Linker Rand");
    // "x" is no number: the text stays and no change count follows the prompt.
    EXPECT_EQ(w.text(), "a\n   b");
    w.setText("\ta\tb\n\t");
    w.menu("Tabs löschen");
    // The three tabs become spaces, which is the count of 3 in the messages.
    EXPECT_EQ(w.text(), " a b\n ");
    EXPECT_EQ(w.dialogs.seen,
              (QStringList{"(N > 0) einfügen oder (N < 0) entfernen", " Änderungsstellen = 1",
                           "(N > 0) einfügen oder (N < 0) entfernen", " Änderungsstellen = 3"}));
    // One undo step brings the whole text back.
    w.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.text(), "\ta\tb\n\t");
}

TEST(MainWindowEdit, DezimalstellenOutsideTheRangeGiveTwo) {
    WindowDriver w;
    // 5 and 14 are accepted; 15 and a non-number both fall back to 2.
    for (const auto& [answer, places] : {std::pair{"5", 5}, {"15", 2}, {"14", 14}, {"x", 2}}) {
        w.dialogs.queue(DialogAnswers::type(answer));
        w.menu("Dezimalstellen");
        EXPECT_EQ(w.window().interpreter().decimalPlaces, places) << answer;
    }
}

TEST(MainWindowEdit, InsertedTextsAndDemos) {
    WindowDriver w;
    w.key(Qt::Key_F8, Qt::ControlModifier);
    EXPECT_TRUE(w.text().startsWith("select((1) Wiederholen  (0) Zurück: s,1)\n"));
    w.setText("");
    w.key(Qt::Key_F2);
    // F2 on an empty text inserts 255 newlines, which is 256 lines.
    EXPECT_EQ(w.text().count('\n'), 255);
    w.setText("x");
    // Marking the text as modified makes Demo1 ask about saving. Abbrechen keeps the text; Nein
    // drops it and loads the demo.
    w.editor().document()->setModified(true);
    w.dialogs.queue(DialogAnswers::click("Abbrechen"));
    w.menu("Demo1");
    EXPECT_EQ(w.text(), "x");
    w.dialogs.queue(DialogAnswers::click("Nein"));
    w.menu("Demo1");
    EXPECT_TRUE(w.text().contains("begin")) << w.text().toStdString();
    EXPECT_EQ(w.dialogs.seen, (QStringList{"Änderungen speichern?", "Änderungen speichern?"}));
}

TEST(MainWindowEdit, SuchenAndErsetzenWithTheDialogsOptions) {
    WindowDriver w;
    w.setText("Ab ab abc AB");
    w.menu("Suchen");
    // The dialogs are found by object name as children of the window, so the test drives the same
    // instances the menu opened.
    auto* find = w.window().findChild<SearchDialog*>("FindDialog1");
    ASSERT_NE(find, nullptr);
    EXPECT_TRUE(find->isVisible());
    find->setSearchText("ab");
    find->setOptions(true, true);
    // Matching case and whole words, "Ab" is skipped and the match at 3 is found; "abc" and "AB"
    // fail, and the selection stays.
    ASSERT_TRUE(find->findNext());
    EXPECT_EQ(w.editor().textCursor().selectionStart(), 3);
    EXPECT_FALSE(find->findNext()) << "abc is no whole word";
    EXPECT_EQ(w.editor().textCursor().selectionStart(), 3);

    w.menu("Ersetzen");
    auto* replace = w.window().findChild<SearchDialog*>("ReplaceDialog1");
    ASSERT_NE(replace, nullptr);
    replace->setSearchText("ab");
    replace->setReplacement("abab");
    // The replace dialog's options were never set, and all four words change, "Ab", "abc" and "AB"
    // included.
    EXPECT_EQ(replace->replaceAll(), 4);
    EXPECT_EQ(w.text(), "abab abab ababc abab");
}
