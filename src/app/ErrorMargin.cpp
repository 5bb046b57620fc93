/*
 * Paints a red bar beside each editor line whose block user state is FailedLine, on a strip 8
 * pixels wide. mark, unmark and clear change that state and repaint. Scrolling and edits repaint
 * through the connections made in the constructor. paintEvent walks the blocks, maps each marked
 * block's layout rectangle into the strip's coordinates and skips those outside the strip.
 */
#include "app/ErrorMargin.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QScrollBar>
#include <QTextEdit>

namespace quandril {

namespace {
// Block user state of a failed line; the highlighter leaves the state alone.
constexpr int FailedLine = 1;
constexpr int Width = 8;
} // namespace

ErrorMargin::ErrorMargin(QTextEdit& editor, QWidget* parent) : QWidget(parent), editor_(editor) {
    setObjectName("ErrorMargin");
    setFixedWidth(Width);
    // Repaints on scroll and on every content change, since marks move with their lines.
    connect(editor_.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { update(); });
    connect(editor_.document(), &QTextDocument::contentsChanged, this, [this] { update(); });
}

bool ErrorMargin::isMarked(const QTextBlock& block) {
    return block.isValid() && block.userState() == FailedLine;
}

void ErrorMargin::mark(QTextBlock block) {
    if (!block.isValid()) return;
    block.setUserState(FailedLine);
    update();
}

void ErrorMargin::unmark(QTextBlock block) {
    if (!isMarked(block)) return;
    // -1 is the state a block has when none has been set.
    block.setUserState(-1);
    update();
}

void ErrorMargin::clear() {
    for (QTextBlock b = editor_.document()->begin(); b.isValid(); b = b.next())
        b.setUserState(-1);
    update();
}

void ErrorMargin::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const auto* layout = editor_.document()->documentLayout();
    const int scroll = editor_.verticalScrollBar()->value();
    // Distance from the strip's top to the viewport's top within the common parent: a block's
    // document y plus this offset, minus the scroll value, gives its y in the strip.
    const int top = editor_.viewport()->mapTo(parentWidget(), QPoint(0, 0)).y() - y();
    for (QTextBlock b = editor_.document()->begin(); b.isValid(); b = b.next()) {
        if (!isMarked(b)) continue;
        const QRectF box = layout->blockBoundingRect(b).translated(0, top - scroll);
        if (box.bottom() < 0 || box.top() > height()) continue;
        // Leaves a 1-pixel gap on every side, so marks on adjoining lines show as separate bars.
        painter.fillRect(QRectF(1, box.top() + 1, Width - 2, box.height() - 2), Qt::red);
    }
}

} // namespace quandril
