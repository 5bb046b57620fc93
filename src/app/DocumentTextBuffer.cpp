/*
 * Maps the TextBuffer line and caret operations onto the blocks of the wrapped QTextEdit's
 * document. Each block is one line, a line index is a block number and a column is a position
 * within the block, both counted from zero. Edits go through QTextCursor on the editor's own
 * document. An index that names no block leaves the text unchanged, except in insertLine, which
 * appends at the end.
 */
#include "app/DocumentTextBuffer.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace quandril {

int DocumentTextBuffer::lineCount() const {
    return edit_.document()->blockCount();
}

std::string DocumentTextBuffer::line(int index) const {
    return edit_.document()->findBlockByNumber(index).text().toStdString();
}

// Selects from the block's start up to its end but not the paragraph separator, so the inserted
// text replaces only this line's content and the line count stays the same.
void DocumentTextBuffer::setLine(int index, const std::string& text) {
    QTextBlock block = edit_.document()->findBlockByNumber(index);
    if (!block.isValid()) return;
    QTextCursor c(block);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.insertText(QString::fromStdString(text));
}

void DocumentTextBuffer::insertLine(int index, const std::string& text) {
    QTextDocument* doc = edit_.document();
    if (index >= lineCount()) {
        QTextCursor c(doc);
        c.movePosition(QTextCursor::End);
        c.insertText("\n" + QString::fromStdString(text));
        return;
    }
    QTextCursor c(doc->findBlockByNumber(std::max(0, index)));
    c.insertText(QString::fromStdString(text) + "\n");
}

// Removes the line together with one separator: the following one when there is a next line, else
// the preceding one, so no empty line is left. A document's only line is just emptied.
void DocumentTextBuffer::removeLine(int index) {
    QTextBlock block = edit_.document()->findBlockByNumber(index);
    if (!block.isValid()) return;
    QTextCursor c(block);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    if (block.next().isValid()) {
        c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    } else if (block.previous().isValid()) {
        // Block length counts the separator, hence the minus 1: a previous block at position 10
        // holding "abc" has length 4, so the cursor lands at 13, just after "c". Selecting from
        // there to the end takes the separator before this last line too.
        c.setPosition(block.previous().position() + block.previous().length() - 1);
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    }
    c.removeSelectedText();
}

int DocumentTextBuffer::caretLine() const {
    return edit_.textCursor().blockNumber();
}

int DocumentTextBuffer::caretColumn() const {
    return edit_.textCursor().positionInBlock();
}

void DocumentTextBuffer::setCaret(int line, int column) {
    QTextBlock block = edit_.document()->findBlockByNumber(line);
    if (!block.isValid()) return;
    QTextCursor c(block);
    // Clamps the column to the last position before the separator: a line "abc" has length 4, so
    // column 9 puts the caret at 3, after "c".
    c.setPosition(block.position() + std::clamp(column, 0, block.length() - 1));
    edit_.setTextCursor(c);
}

} // namespace quandril
