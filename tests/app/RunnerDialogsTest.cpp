/*
 * Drives the runner's dialogs through QtHost and the main window, answering each dialog with a
 * scripted DialogAnswers step. The steps check titles, button captions, widths and prefilled text,
 * and the tests then check the key that HeldKeys reports afterwards. HeldKeys is installed as an
 * application event filter for each test, so key presses inside dialogs reach it. The last test
 * runs a whole script in TForm2 with F11, answering grids, a choice, pauses and the calculator in
 * order.
 */
#include "DialogAnswers.h"
#include "app/HeldKeys.h"
#include "app/QtHost.h"
#include "app/TForm2.h"
#include "dialogs/DialogSupport.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace quandril {
namespace {

using testing::DialogAnswers;

class RunnerDialogs : public ::testing::Test {
protected:
    void SetUp() override { qApp->installEventFilter(&HeldKeys::instance()); }
    void TearDown() override { qApp->removeEventFilter(&HeldKeys::instance()); }

    QWidget window;
    QtHost host{&window};
};

QStringList buttonsOf(QWidget* dialog) {
    QStringList captions;
    for (auto* button : dialog->findChildren<QPushButton*>())
        captions << button->text();
    return captions;
}

TEST_F(RunnerDialogs, TextPromptPrefilledAndEscNotStuckAfterwards) {
    // The first step checks that the prompt appears exactly at the position this returns.
    host.dialogPosition = [] { return QPoint(30, 200); };
    auto steps = DialogAnswers::exactly({
        [&](QWidget* d) {
            EXPECT_EQ(d->windowTitle(), "Text eingeben");
            EXPECT_EQ(d->pos(), QPoint(30, 200));
            EXPECT_GE(d->width(), captionWidth(*d));
            auto* edit = d->findChild<QLineEdit*>();
            EXPECT_EQ(edit->selectedText(), "x^2");
            EXPECT_EQ(edit->maxLength(), 255);
            QTest::keyClicks(edit, "sin(x)");
            QTest::keyClick(edit, Qt::Key_Return);
        },
        // Esc closes the prompt; its release goes to a window that is gone.
        [&](QWidget* d) { QTest::keyPress(d->findChild<QLineEdit*>(), Qt::Key_Escape); },
    });
    EXPECT_EQ(host.promptText("Formel", "x^2"), "sin(x)");
    // Return was both pressed and released inside the prompt, so no key counts as held afterwards.
    EXPECT_FALSE(host.keyHeld(HeldKey::Esc));
    // Escape rejects the prompt, so the proposal x^2 comes back. Only its press was seen, so Esc
    // reads as held once, and that read clears it, as the next check shows.
    EXPECT_EQ(host.promptText("Formel", "x^2"), "x^2");
    EXPECT_TRUE(host.keyHeld(HeldKey::Esc));
    EXPECT_FALSE(host.keyHeld(HeldKey::Esc));
    EXPECT_TRUE(steps.unexpected.isEmpty()) << steps.unexpected.join(";").toStdString();
}

TEST_F(RunnerDialogs, MessageDialogReportsTheKeyHeldAsItClosed) {
    QString text;
    auto steps = DialogAnswers::exactly({[&](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "<Esc><ok>");
        EXPECT_EQ(buttonsOf(d), QStringList{"<OK>"});
        EXPECT_GE(d->width(), captionWidth(*d));
        text = d->findChild<QLabel*>()->text();
        // Plain text keeps "<a>" and "<" from being read as markup, so the label shows the message
        // exactly as given.
        EXPECT_EQ(d->findChild<QLabel*>()->textFormat(), Qt::PlainText);
        // F5 is pressed but never released, so it is still held when Return closes the box, and
        // keyHeld reports it once.
        QTest::keyPress(d, Qt::Key_F5);
        QTest::keyClick(d, Qt::Key_Return);
    }});
    host.showRunnerMessage("a = 3\nb < 2.50 <a>");
    EXPECT_EQ(text, "a = 3\nb < 2.50 <a>");
    EXPECT_TRUE(host.keyHeld(HeldKey::F5));
    EXPECT_FALSE(host.keyHeld(HeldKey::F5));
    EXPECT_FALSE(host.keyHeld(HeldKey::Esc));
}

TEST_F(RunnerDialogs, InputBoxSpeaksGerman) {
    auto steps = DialogAnswers::exactly({
        [&](QWidget* d) {
            EXPECT_EQ(d->windowTitle(), "Erste Bildnummer?");
            QStringList captions;
            for (auto* b : d->findChild<QDialogButtonBox*>()->buttons())
                captions << b->text();
            captions.sort();
            EXPECT_EQ(captions, (QStringList{"Abbrechen", "OK"}));
            EXPECT_EQ(d->findChild<QLineEdit*>()->text(), "7");
            static_cast<QDialog*>(d)->accept();
        },
        [&](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); },
    });
    // Accepting returns the prefilled 7, while Escape in the second step cancels, so that call
    // gives nullopt.
    EXPECT_EQ(host.inputBox("Erste Bildnummer?", "Nummer", "7"), std::optional<std::string>("7"));
    EXPECT_EQ(host.inputBox("Erste Bildnummer?", "Nummer", "7"), std::nullopt);
}

void typeIntoCells(QWidget* grid, const QStringList& values) {
    const auto cells = grid->findChildren<QLineEdit*>();
    for (int i = 0; i < values.size(); ++i) {
        // Focusing the cell and selecting its text makes the typed value replace what the cell
        // held.
        cells[i]->setFocus();
        cells[i]->selectAll();
        QTest::keyClicks(cells[i], values[i]);
        QTest::keyClick(cells[i], Qt::Key_Return);
    }
    QTest::keyClick(grid->focusWidget(), Qt::Key_Space); // the focused <ok> button
}

QString messageOf(QWidget* dialog) {
    // A QMessageBox keeps its text in text(), while other runner dialogs show it in a QLabel.
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) return box->text();
    return dialog->findChild<QLabel*>()->text();
}

// A script asks through the real window's dialogs; F7 held as a pause
// closes opens the calculator, and the run goes on after it.
TEST_F(RunnerDialogs, ScriptInTheMainWindow) {
    WindowMetrics metrics;
    metrics.pixelSize = 300;
    TForm2 main(metrics);
    main.show();
    auto* editor = main.findChild<QTextEdit*>("RichEdit1");
    ASSERT_NE(editor, nullptr);
    editor->setPlainText("begin\ninvar(Werte: a,b)\ninput2(P)\nselect(Wahl: s,3)\n"
                         "pause([P] <a> <b> <s>)\npause(danach)\nc = a+b+s\nend.");
    editor->moveCursor(QTextCursor::Start);
    QStringList messages;
    QString calculatorShows;
    auto confirm = [&](QWidget* d) {
        messages << messageOf(d);
        QTest::keyClick(d, Qt::Key_Return);
    };
    auto steps = DialogAnswers::exactly({
        [&](QWidget* d) {
            typeIntoCells(d, {"1,5", "2"});
        },
        [&](QWidget* d) {
            typeIntoCells(d, {"3", "-4"});
        },
        [&](QWidget* d) {
            for (auto* item : d->findChildren<QRadioButton*>())
                if (item->text() == "2") item->click();
        },
        [&](QWidget* d) {
            messages << messageOf(d);
            // F7 is pressed without a release as the pause closes, and the run then opens the
            // calculator. The last check shows that F7 no longer counts as held at the end.
            QTest::keyPress(d, Qt::Key_F7);
            QTest::keyClick(d, Qt::Key_Return);
        },
        [&](QWidget* d) {
            EXPECT_EQ(d->windowTitle(), "TAR - Taschenrechner");
            auto* input = d->findChild<QLineEdit*>();
            QTest::keyClicks(input, "2*3");
            QTest::keyClick(input, Qt::Key_Return);
            // The input is read after Return has evaluated 2*3 and before F2 is sent.
            calculatorShows = input->text();
            QTest::keyClick(input, Qt::Key_F2);
        },
        confirm, // Weiter
        confirm, // danach
        confirm, // Skript-Ende
    });
    // F11 runs the script from the caret at its start, and every dialog above is answered inside
    // this one call.
    QTest::keyClick(editor, Qt::Key_F11);
    EXPECT_TRUE(steps.allDone());
    EXPECT_TRUE(steps.unexpected.isEmpty()) << steps.unexpected.join(";").toStdString();
    EXPECT_EQ(messages, (QStringList{"P(3/-4) 1.50 2 2", "Weiter", "danach", "Skript-Ende"}));
    EXPECT_EQ(calculatorShows, "6");
    // a = 1.5 (typed as 1,5), b = 2 and s = 2 give 5.50, which the run writes back into the editor
    // line.
    EXPECT_TRUE(editor->toPlainText().contains("c = a+b+s = 5.50"));
    EXPECT_FALSE(HeldKeys::instance().isHeld(HeldKey::F7));
}

} // namespace
} // namespace quandril
