#include "app/ScriptHighlighter.h"
#include "script/CommandTable.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

using namespace quandril;

namespace {

// The colour the highlighter gave the character at column, or none.
QColor colourAt(const QTextBlock& block, int column) {
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
        if (column >= range.start && column < range.start + range.length)
            return range.format.foreground().color();
    return {};
}

} // namespace

// Known commands, statements, comments, result lines and protected lines get
// colours of their own; an unknown name and plain text none. The text and its
// stored formats stay as they were.
TEST(ScriptHighlighter, ColoursThePartsOfAScriptWithoutChangingIt) {
    const QString script = "kor(10,1) // Achsen\nXYZ(1)\n    k = 0.44\n.a = 3\ngoto(start)\nA(1,2)";
    QTextDocument document(script);
    document.setModified(false);
    CommandTable commands;
    ScriptHighlighter highlighter(&document, commands);
    highlighter.rehighlight();
    const QTextBlock kor = document.firstBlock();
    const QTextBlock unknown = kor.next(), result = unknown.next(), kept = result.next(),
                     jump = kept.next(), point = jump.next();

    const QColor command = colourAt(kor, 0), comment = colourAt(kor, 12);
    EXPECT_TRUE(command.isValid());
    EXPECT_TRUE(comment.isValid());
    EXPECT_NE(command, comment);
    EXPECT_FALSE(colourAt(kor, 4).isValid()) << "arguments stay plain";
    EXPECT_FALSE(colourAt(unknown, 0).isValid());
    EXPECT_FALSE(colourAt(point, 0).isValid());
    const QColor others[] = {colourAt(result, 4), colourAt(kept, 0), colourAt(jump, 0)};
    for (const QColor& colour : others) {
        EXPECT_TRUE(colour.isValid());
        EXPECT_NE(colour, command);
        EXPECT_NE(colour, comment);
    }
    EXPECT_EQ(document.toPlainText(), script);
    EXPECT_FALSE(document.isModified());
}
