/*
 * Drives the input grid TForm27 and the selection box TForm28 through DialogAnswers. Each answer
 * runs while the modal dialog is open, types or clicks in it, and closes it; ask then returns the
 * result. The grid tests cover how cells are edited, how focus moves between them, and how they
 * are joined into a comma list. The selection box tests cover its radio items, Esc, close and
 * where it reappears.
 */
#include "DialogAnswers.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/TForm27.h"
#include "dialogs/TForm28.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace quandril {
namespace {

using testing::DialogAnswers;

QList<QLineEdit*> cellsOf(QWidget* dialog) {
    return dialog->findChildren<QLineEdit*>();
}

// Selecting everything first makes the typed text replace the cell's content; Return then lets the
// dialog handle the entry.
void typeAndEnter(QLineEdit* cell, const QString& text) {
    cell->setFocus();
    cell->selectAll();
    QTest::keyClicks(cell, text);
    QTest::keyClick(cell, Qt::Key_Return);
}

InputRequest threeValues() {
    InputRequest request;
    request.kind = 1;
    request.cellCount = 3;
    request.names = "a,b,c";
    request.prompt = "Werte: ";
    request.initialValues = "1,2,3";
    return request;
}

TEST(InputGrid, EnterMovesOnAndTheResultJoinsTheCells) {
    TForm27 grid(nullptr);
    auto steps = DialogAnswers::exactly({[&](QWidget* d) {
        const auto cells = cellsOf(d);
        ASSERT_EQ(cells.size(), 3);
        EXPECT_EQ(cells[0]->text(), "1");
        // A typed comma turns into a decimal point, and focus moves on to the next cell.
        typeAndEnter(cells[0], "2,5");
        EXPECT_EQ(cells[0]->text(), "2.5");
        EXPECT_EQ(d->focusWidget(), cells[1]);
        // Text that is not a number is cleared, and focus stays on that cell.
        typeAndEnter(cells[1], "abc");
        EXPECT_EQ(cells[1]->text(), "");
        EXPECT_EQ(d->focusWidget(), cells[1]);
        typeAndEnter(cells[2], "3");
        auto* ok = d->findChild<QPushButton*>();
        // Return in the last cell moves focus to the OK button.
        EXPECT_EQ(d->focusWidget(), ok);
        EXPECT_EQ(ok->text(), "<ok>");
        ok->click();
    }});
    // The cells are joined with commas, and the cleared middle cell gives an empty field:
    // "2.5,,3".
    EXPECT_EQ(grid.ask(threeValues(), QPoint(40, 60)), "2.5,,3");
    EXPECT_TRUE(steps.unexpected.isEmpty()) << steps.unexpected.join(";").toStdString();
    // After ask returns, the kept grid's cells are blanked to a single space.
    for (auto* cell : cellsOf(&grid))
        EXPECT_EQ(cell->text(), " ");
    EXPECT_EQ(grid.windowTitle(), "Dateneingabe (Tab/Ret/Esc/Ok)");
    EXPECT_EQ(grid.findChild<QLabel*>()->text(), "Werte: ");
    EXPECT_EQ(grid.pos(), QPoint(40, 60));
    EXPECT_GE(grid.width(), captionWidth(grid));
}

TEST(InputGrid, EmptyMiddleCellAndCommasLeftInACell) {
    TForm27 grid(nullptr);
    auto steps = DialogAnswers::exactly({[&](QWidget* d) {
        const auto cells = cellsOf(d);
        cells[0]->setText(" 1 ");
        cells[1]->clear();
        cells[2]->setText("3,0");
        // Rejecting still returns the cells: " 1 " gives 1, the empty middle stays empty, and
        // "3,0" becomes "3.0" so its comma does not split the field.
        static_cast<QDialog*>(d)->reject(); // Esc closes with the cells as they are
    }});
    EXPECT_EQ(grid.ask(threeValues(), std::nullopt), "1,,3.0");
}

TEST(InputGrid, DoubleClickPutsTheCalculatorResultIntoTheCell) {
    TForm27 grid(nullptr);
    int opened = 0;
    grid.calculator = [&]() -> std::optional<std::string> {
        ++opened;
        return "7";
    };
    auto doubleClickFirstCell = [&](QWidget* d) {
        QTest::mouseDClick(cellsOf(d)[0], Qt::LeftButton);
        static_cast<QDialog*>(d)->accept();
    };
    InputRequest point;
    point.kind = 2;
    point.cellCount = 2;
    point.names = "P";
    point.initialValues = "0,0";
    // The same kept grid is shown twice, so it gets two answers; exactly() would reject a third
    // showing.
    auto steps = DialogAnswers::exactly({doubleClickFirstCell, doubleClickFirstCell});
    // With calculatorAllowed still false, the double click changes nothing and the calculator is
    // never called.
    EXPECT_EQ(grid.ask(point, std::nullopt), "0,0"); // this input does not allow it
    EXPECT_EQ(grid.findChild<QLabel*>()->text(), "Koordinaten von Punkt (Vektor) P");
    point.calculatorAllowed = true;
    // Now the calculator's "7" fills the first cell; opened shows it ran only once in both asks.
    EXPECT_EQ(grid.ask(point, std::nullopt), "7,0");
    EXPECT_EQ(opened, 1);
}

// The grid is kept and shown again; each showing needs its own answer, the
// queued one first and then the confirming default.
TEST(InputGrid, EveryShowingOfTheKeptGridIsAnswered) {
    TForm27 grid(nullptr);
    DialogAnswers answers;
    answers.queue(DialogAnswers::type("4"));
    // The second ask has no queued answer, so it is confirmed by default and returns the initial
    // values; the "4" typed in the first showing does not carry over.
    EXPECT_EQ(grid.ask(threeValues(), std::nullopt), "4,2,3");
    EXPECT_EQ(grid.ask(threeValues(), std::nullopt), "1,2,3");
    EXPECT_EQ(answers.seen, QStringList(2, "Dateneingabe (Tab/Ret/Esc/Ok)"));
    EXPECT_TRUE(answers.unexpected.isEmpty()) << answers.unexpected.join(";").toStdString();
}

QStringList itemsOf(QWidget* dialog) {
    QStringList items;
    for (auto* item : dialog->findChildren<QRadioButton*>())
        items << item->text();
    return items;
}

void choose(QWidget* dialog, const QString& item) {
    for (auto* button : dialog->findChildren<QRadioButton*>())
        if (button->text() == item) return button->click();
    ADD_FAILURE() << "no item " << item.toStdString();
}

TEST(SelectionBox, ItemsChoicesAndEsc) {
    TForm28 box(nullptr);
    QStringList shown;
    bool noneChosen = true;
    // There are four answers, one for each of the four ask calls below, in order.
    auto steps = DialogAnswers::exactly({
        [&](QWidget* d) {
            shown = itemsOf(d);
            for (auto* item : d->findChildren<QRadioButton*>())
                noneChosen = noneChosen && !item->isChecked();
            QTest::keyClick(d, Qt::Key_Escape);
        },
        [&](QWidget* d) {
            EXPECT_EQ(itemsOf(d), (QStringList{"1", "2", "3", "0"}));
            d->move(120, 90);
            choose(d, "2");
        },
        [&](QWidget* d) {
            EXPECT_EQ(d->pos(), QPoint(120, 90)); // where it was closed last
            choose(d, "0");
        },
        [&](QWidget* d) { d->close(); },
    });
    // With this count the box offers only 1 and 0, with none checked; Esc returns -1.
    EXPECT_EQ(box.ask("Wahl", 12, QPoint(10, 20)), -1);
    EXPECT_EQ(shown, (QStringList{"1", "0"}));
    EXPECT_TRUE(noneChosen);
    EXPECT_EQ(box.findChild<QLabel*>()->text(), "Wahl");
    // With 3 the items are 1, 2, 3 and 0; choosing 2 returns 2, and the box remembers the position
    // it was moved to.
    EXPECT_EQ(box.ask("Wahl", 3, QPoint(10, 20)), 2);
    EXPECT_EQ(box.ask("Wahl", 3, QPoint(10, 20)), 0);
    // Closing the box with close() returns 0, the same as choosing item 0.
    EXPECT_EQ(box.ask("Wahl", 3, QPoint(10, 20)), 0);
    EXPECT_TRUE(steps.unexpected.isEmpty()) << steps.unexpected.join(";").toStdString();
    EXPECT_EQ(box.windowTitle(), "Auswahlbox");
    EXPECT_GE(box.width(), captionWidth(box));
}

} // namespace
} // namespace quandril
