// The editing aids of the menus and keys. The text work itself is done by
// the core's text functions; here they meet the editor and its messages.
#include "app/DocumentTextBuffer.h"
#include "app/MessageBoxes.h"
#include "app/QtHost.h"
#include "app/TForm2.h"
#include "editor/EditorAnswers.h"
#include "editor/EditorText.h"
#include "editor/InsertedTexts.h"
#include "editor/TextLineCommands.h"
#include "numerics/Statistics.h"
#include "script/Interpreter.h"

#include <QFile>
#include <QMessageBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace quandril {

namespace {

// The editor's whole text as a UTF-8 string for the core's text functions.
std::string plain(const QTextEdit& editor) {
    return editor.toPlainText().toStdString();
}

// The status text that reports how many places a text command changed.
QString changes(int count) {
    return " Änderungsstellen = " + QString::number(count);
}

} // namespace

void TForm2::renumberHeaderMarks() {
    hideHelp();
    // Any answer but Yes leaves the text untouched.
    if (ShowMessageBox(this, " Kopfzeilen #NN neu nummerieren ?      ", "Frage",
                       QMessageBox::Question,
                       QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // The whole text is replaced, then the caret goes back to the first column of the first line.
    const auto result = editor::RenumberHeaderMarks(plain(*RichEdit1));
    replaceWholeText(result.text);
    setCaret(1, 1);
    message(" " + QString::number(result.counter) + " Kopfzeilen neu nummeriert !");
}

void TForm2::removeTabs() {
    const auto result = editor::RemoveTabs(plain(*RichEdit1));
    replaceWholeText(result.text);
    message(changes(result.count));
}

void TForm2::shiftLeftMargin() {
    const auto answer = host_->inputBox("Leere linke Randspalten (N)",
                                        "(N > 0) einfügen oder (N < 0) entfernen", "0");
    // A cancelled box changes nothing.
    if (!answer) return;
    const int n = editor::ParseMarginColumns(*answer);
    // A column count of 0 leaves the text alone and shows no message.
    if (n == 0) return;
    const auto result = editor::ShiftLeftMargin(plain(*RichEdit1), n);
    replaceWholeText(result.text);
    message(changes(result.count));
}

void TForm2::toTextLineCommands() {
    // Without a selection only a hint is shown; the converted lines replace exactly the selected
    // ones.
    if (!RichEdit1->textCursor().hasSelection()) {
        message("Nur markierte Textzeilen werden umgewandelt ( + txz ) !");
        return;
    }
    replaceSelection(editor::ToTextLineCommands(selectedLines()));
}

void TForm2::fromTextLineCommands() {
    if (!RichEdit1->textCursor().hasSelection()) {
        message("Nur markierte Textzeilen werden umgewandelt ( - txz ) !");
        return;
    }
    replaceSelection(editor::FromTextLineCommands(selectedLines()));
}

void TForm2::appendCharacterTable() {
    // A cursor of its own at the document's end, so the user's caret and selection stay where they
    // are.
    QTextCursor end(RichEdit1->document());
    end.movePosition(QTextCursor::End);
    end.insertText(QString::fromStdString(editor::CharacterTable()));
}

void TForm2::insertCharacterPalette() {
    // QTextCursor::insertText replaces a selection, so a selected range is overwritten by the
    // palette.
    RichEdit1->textCursor().insertText(QString::fromStdString(editor::CharacterPalette()));
}

void TForm2::insertSelectFragment() {
    RichEdit1->textCursor().insertText(QString::fromStdString(editor::SelectFragment()));
}

// The statistics lines go below the line that ends the selection, after one
// line with a blank has been appended to the text.
void TForm2::markedNumberStatistics() {
    QTextCursor cursor = RichEdit1->textCursor();
    if (!cursor.hasSelection()) {
        message("Kein Zahlenbereich markiert ! ");
        return;
    }
    const StatisticsReport report = MarkedNumberStatistics(selectedLines());
    // A non-empty report message means no statistics could be made; it is shown and the text stays
    // as it was.
    if (!report.message.empty()) {
        message(QString::fromStdString(report.message));
        return;
    }
    // Collapsing to the selection's end makes blockNumber the line where the selection ends, so
    // the lines start right below it: a selection ending in block 4 puts them at 5, 6 and on.
    cursor.setPosition(cursor.selectionEnd());
    RichEdit1->setTextCursor(cursor);
    const int below = cursor.blockNumber() + 1;
    // The blank line is appended before the report lines are inserted, and each report line goes
    // one position further down, keeping the report's order.
    text_->insertLine(text_->lineCount(), " ");
    for (std::size_t i = 0; i < report.lines.size(); ++i)
        text_->insertLine(below + static_cast<int>(i), report.lines[i]);
    RichEdit1->setFocus();
}

void TForm2::loadSpecialCharacters() {
    // Only while the editor panel shows, and only when mayDiscardText allows the current text to
    // go.
    if (!Panel1->isVisible() || !RichEdit1->isVisible()) return;
    if (!mayDiscardText()) return;
    QFile demo(":/demos/special-characters.txt");
    // An unreadable resource replaces the text with an empty one.
    replaceText(demo.open(QIODevice::ReadOnly) ? QString::fromUtf8(demo.readAll()) : QString());
}

void TForm2::deleteCaretLine() {
    text_->removeLine(text_->caretLine());
}

// The mark is written in the editor's standard font; typing goes on in the
// font that was active.
void TForm2::insertPageMark() {
    QTextCursor cursor = RichEdit1->textCursor();
    // The active format is kept so it can be restored after the mark.
    const QTextCharFormat active = cursor.charFormat();
    QTextCharFormat standard;
    standard.setFont(defaultEditorFont_);
    // The pilcrow and a line break go in with the standard font.
    cursor.insertText(QString(QChar(0x00B6)) + "\n", standard);
    // Restored on both the cursor and the editor, so the next typed characters use the former font
    // again.
    cursor.setCharFormat(active);
    RichEdit1->setTextCursor(cursor);
    RichEdit1->setCurrentCharFormat(active);
}

} // namespace quandril
