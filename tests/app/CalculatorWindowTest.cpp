/*
 * Drives the calculator window (TForm13) through Qt Test key and mouse events: its labels and
 * buttons, how input is evaluated, the function keys, the variable list and the closing keys.
 * CalculatorWindow builds the host, the variable store and the decimal places before the
 * calculator and the window, which take them by reference. showCalculator blocks until the window
 * closes, so each test queues its steps with DialogAnswers::exactly, which runs them once the
 * window is shown modally, and checks the results after it returns. Any other modal dialog is
 * recorded in steps.unexpected, and that list must stay empty.
 */
#include "DialogAnswers.h"
#include "calculator/core/Calculator.h"
#include "calculator/ui/TForm13.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace quandril {
namespace {

using testing::DialogAnswers;

// The calculator window over a fresh interpreter's variables; the decimal
// places box answers with its default.
struct CalculatorWindow {
    Host host;
    VariableStore variables;
    int decimalPlaces = 2;
    // The members are built in the order they are declared, so variables, decimalPlaces and host
    // exist before the calculator refers to them.
    Calculator calculator{variables, decimalPlaces, host};
    TForm13 window{calculator, nullptr};

    // The window is taken to have one line edit, and findChild returns the first one it finds.
    QLineEdit* input() { return window.findChild<QLineEdit*>(); }
    // Looks for a button by exact caption and gives nullptr when no button has it, so EXPECT_NE
    // can report the missing caption.
    QPushButton* button(const QString& caption) {
        for (auto* b : window.findChildren<QPushButton*>())
            if (b->text() == caption) return b;
        return nullptr;
    }
    QLabel* label(const QString& text) {
        for (auto* l : window.findChildren<QLabel*>())
            if (l->text() == text) return l;
        return nullptr;
    }
    void enter(const QString& line) {
        QTest::keyClicks(input(), line);
        // Return evaluates the line that was typed.
        QTest::keyClick(input(), Qt::Key_Return);
    }
};

TEST(CalculatorWindow, LabelsButtonsAndStart) {
    CalculatorWindow c;
    EXPECT_EQ(c.window.windowTitle(), "TAR - Taschenrechner");
    // The window has exactly 18 labels, and the loop below checks only some of their texts.
    EXPECT_EQ(c.window.findChildren<QLabel*>().size(), 18);
    for (const char* text :
         {"Formel/Daten speichern mit <F3>,  Einfügen mit <F4>",
          "<F11> = Sqrt, <F12> = ^2  und  <F2> = <Schließen>",
          "qua (a,b,c),  Quadratische Gleichung  ax²+bx+c = 0",
          "Speicher mit 26 Variable: < a bis z >", "Externen Taschenrechner aufrufen mit <F10>"})
        EXPECT_NE(c.label(QString::fromUtf8(text)), nullptr) << text;
    for (const char* caption : {"Löschen", "Variable/Hilfe", "Schließen"})
        EXPECT_NE(c.button(QString::fromUtf8(caption)), nullptr) << caption;
    // Before the window is shown, the input holds "0".
    EXPECT_EQ(c.input()->text(), "0");
}

TEST(CalculatorWindow, KeysListAndClosingWithF2) {
    CalculatorWindow c;
    // a is set to 9 before the window opens and checked again after it closes.
    c.variables.of('a') = 9;
    c.decimalPlaces = 4;
    auto steps = DialogAnswers::exactly({[&](QWidget*) {
        EXPECT_EQ(c.input()->text(), "");
        // The result replaces the input and is selected, so the next typing overwrites it.
        c.enter("a = 1/4");
        EXPECT_EQ(c.input()->text(), "0.25");
        EXPECT_EQ(c.input()->selectedText(), "0.25");
        c.enter("2*3^^2"); // typing replaces the selected text
        EXPECT_EQ(c.input()->text(), "18");

        c.button("Variable/Hilfe")->click();
        auto* list = c.window.findChild<QTextEdit*>();
        EXPECT_TRUE(list->isVisible());
        // The list shows each variable with decimalPlaces (4) decimals and already holds a = 0.25
        // from the assignment.
        EXPECT_TRUE(list->toPlainText().startsWith(" a = 0.2500\n b = 0.0000\n"));
        // Clicking the button leaves the focus in the input.
        EXPECT_EQ(c.window.focusWidget(), c.input());

        // Shift+F6 hides the help label for kom.
        QTest::keyClick(c.input(), Qt::Key_F6, Qt::ShiftModifier);
        EXPECT_FALSE(c.label("kom (n,k), Kombinationen von k aus n Elementen")->isVisible());
        // F11 followed by typing 16 gives "sqrt(16)", and F1 then evaluates it to 4.
        QTest::keyClick(c.input(), Qt::Key_F11);
        QTest::keyClicks(c.input(), "16");
        EXPECT_EQ(c.input()->text(), "sqrt(16)");
        QTest::keyClick(c.input(), Qt::Key_F1);
        EXPECT_EQ(c.input()->text(), "4");
        QTest::keyClick(c.input(), Qt::Key_Escape); // does not close
        EXPECT_TRUE(c.window.isVisible());
        // F2 closes the window, which ends showCalculator.
        QTest::keyClick(c.input(), Qt::Key_F2);
    }});
    c.window.showCalculator();
    EXPECT_TRUE(steps.unexpected.isEmpty()) << steps.unexpected.join(";").toStdString();
    EXPECT_EQ(c.calculator.result(), "4");
    // The assignment a = 1/4 made in the window does not remain in the store once the window is
    // closed.
    EXPECT_EQ(c.variables.of('a'), 9);
    EXPECT_EQ(c.decimalPlaces, 4);
}

TEST(CalculatorWindow, ListClickStartsAnAssignmentAndLoeschenClears) {
    CalculatorWindow c;
    auto steps = DialogAnswers::exactly({[&](QWidget*) {
        c.enter("c = 5");
        auto* list = c.window.findChild<QTextEdit*>();
        if (!list->isVisible()) c.button("Variable/Hilfe")->click();
        // Block 2 is the third line of the list, which is the line for c, since the list begins
        // with " a" and " b".
        const QRect line = list->cursorRect(QTextCursor(list->document()->findBlockByNumber(2)));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
        EXPECT_EQ(c.input()->text(), "c = ");
        // The cursor stands after "c = ", so the value can be typed straight in.
        EXPECT_EQ(c.input()->cursorPosition(), 4);
        // Löschen resets the input to "0" and also sets c to 0, as the list then shows.
        c.button("Löschen")->click();
        EXPECT_EQ(c.input()->text(), "0");
        EXPECT_TRUE(list->toPlainText().contains(" c = 0.00"));
        c.button("Schließen")->click();
    }});
    c.window.showCalculator();
    EXPECT_TRUE(steps.unexpected.isEmpty()) << steps.unexpected.join(";").toStdString();
    EXPECT_EQ(c.calculator.result(), "0");
}

} // namespace
} // namespace quandril
