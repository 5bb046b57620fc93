/*
 * Adapts a QTextEdit to the TextBuffer interface by holding only a reference to the control, which
 * must outlive the buffer.
 */
#pragma once
#include "script/TextBuffer.h"

#include <QTextEdit>

namespace quandril {

// The editor control's lines as a TextBuffer.
class DocumentTextBuffer : public TextBuffer {
public:
    explicit DocumentTextBuffer(QTextEdit& edit) : edit_(edit) {}

    int lineCount() const override;
    std::string line(int index) const override;
    void setLine(int index, const std::string& text) override;
    void insertLine(int index, const std::string& text) override;
    void removeLine(int index) override;
    int caretLine() const override;
    int caretColumn() const override;
    void setCaret(int line, int column) override;

private:
    // Not owned; every call reads or edits the control's current document.
    QTextEdit& edit_;
};

} // namespace quandril
