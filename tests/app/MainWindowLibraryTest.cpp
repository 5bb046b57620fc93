// The script library: the list replaces the editor, a click on "#N:" loads
// and runs script N with the editor's menus locked.
#include "WindowDriver.h"
#include "app/HeldKeys.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace quandril;
using quandril::testing::WindowDriver;

namespace {

// Clicks just right of the line's first character, at the centre of the caret rectangle, so the
// click lands on that line.
void clickLine(QTextEdit& list, int line) {
    QTextCursor at(list.document()->findBlockByNumber(line));
    at.movePosition(QTextCursor::Right);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                      list.cursorRect(at).center());
}

bool menuEnabled(WindowDriver& w, const char* name) {
    // Menu actions are looked up by object name; the names hold umlauts and '/', hence fromUtf8.
    const auto* action = w.window().findChild<QAction*>(QString::fromUtf8(name));
    return action && action->isEnabled();
}

} // namespace

TEST(MainWindowLibrary, ListLocksTheEditorAndAClickRunsTheScript) {
    WindowDriver w;
    auto* list = w.control<QTextEdit>("RichEdit3");
    w.menu("Bibliothek_ein/aus");
    ASSERT_TRUE(list->isVisible());
    EXPECT_FALSE(w.editor().isVisible());
    EXPECT_FALSE(menuEnabled(w, "Datei"));
    EXPECT_FALSE(menuEnabled(w, "Skript_ausführen"));
    EXPECT_TRUE(menuEnabled(w, "Bibliothek_ein/aus"));

    // The list has three lines: a header without "#N:", a number with no script, and a script that
    // does exist.
    list->setPlainText("Bibliothek\n#999: fehlt\n#7: Vom Bruch zur Dezimalzahl");
    clickLine(*list, 0);
    EXPECT_TRUE(w.dialogs.seen.isEmpty()) << "a line without # and : does nothing";
    clickLine(*list, 1);
    EXPECT_EQ(w.dialogs.seen, QStringList{" \"skript999.txt\" NICHT gefunden !"});

    // The script asks for values and may loop; Esc ends it once it has started.
    w.dialogs.seen.clear();
    // The click blocks until the script ends, so Esc is held from a timer after 500 ms, once the
    // script is running.
    QTimer::singleShot(500, [] { HeldKeys::instance().hold(HeldKey::Esc); });
    clickLine(*list, 2);
    EXPECT_TRUE(w.text().contains("schriftliches Dividieren")) << w.text().toStdString();
    EXPECT_EQ(w.dialogs.seen.last(), "Skript-Ende");
    // The menus stay locked after the run, as long as the list is shown.
    EXPECT_FALSE(menuEnabled(w, "Datei"));
    // The held Esc is cleared so that it cannot end a run in a later test.
    HeldKeys::instance().clear();

    // Switching the library off brings back the editor and unlocks the menus.
    w.menu("Bibliothek_ein/aus");
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(w.editor().isVisible());
    EXPECT_TRUE(menuEnabled(w, "Datei"));
    EXPECT_TRUE(w.control<QLabel>("Label2")->isVisible());
}
