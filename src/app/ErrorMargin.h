#pragma once
#include <QTextBlock>
#include <QWidget>

class QTextEdit;

namespace quandril {

// A narrow strip left of the editor with a red mark beside each line that
// set the error flag in the last run. The mark lives in the line's block
// state, so it follows the line when lines are inserted above it.
class ErrorMargin : public QWidget {
public:
    ErrorMargin(QTextEdit& editor, QWidget* parent);

    void mark(QTextBlock block);
    void unmark(QTextBlock block);
    void clear();
    static bool isMarked(const QTextBlock& block);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTextEdit& editor_;
};

} // namespace quandril
