#pragma once
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

namespace quandril {

class CommandTable;

// Quiet colours for the parts of a script: known commands, control
// statements and labels, comments, result lines and protected "." lines.
// Only the display changes, never the text or its stored formats.
class ScriptHighlighter : public QSyntaxHighlighter {
public:
    ScriptHighlighter(QTextDocument* document, const CommandTable& commands);

protected:
    void highlightBlock(const QString& text) override;

private:
    void colourCommands(const QString& text, int end);

    const CommandTable& commands_;
    QTextCharFormat command_, control_, comment_, result_, protected_;
};

} // namespace quandril
