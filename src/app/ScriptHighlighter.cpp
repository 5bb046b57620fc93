/*
 * Colours each script line by one chosen rule. A "//" tail is always grey. The code before it is
 * coloured as a protected "." line, an indented result line or a control statement; failing those,
 * known three-letter command calls are coloured. The control pattern is built once from
 * StatementKeywords, and commands are checked against the CommandTable given at construction,
 * which is held by reference and must outlive the highlighter.
 */
#include "app/ScriptHighlighter.h"

#include "script/CommandTable.h"
#include "script/StatementKeywords.h"

#include <algorithm>
#include <vector>

namespace quandril {

namespace {

QTextCharFormat coloured(QColor colour, bool bold = false) {
    QTextCharFormat format;
    format.setForeground(colour);
    if (bold) format.setFontWeight(QFont::DemiBold);
    return format;
}

// Lines the runner treats as statements: labels, begin/end. and the
// runner's own keywords, longest first so a whole keyword is coloured.
QRegularExpression controlLinePattern() {
    std::vector<std::string_view> keywords = StatementKeywords();
    std::sort(keywords.begin(), keywords.end(),
              [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
    QString alternatives = "_\\w+|begin\\b|end\\.";
    for (std::string_view keyword : keywords)
        alternatives += '|' + QString::fromLatin1(keyword.data(), static_cast<int>(keyword.size()));
    // Anchored at the line start after optional whitespace and case-insensitive; only group 1, the
    // statement word, is coloured.
    return QRegularExpression("^\\s*(" + alternatives + ")",
                              QRegularExpression::CaseInsensitiveOption);
}
const QRegularExpression ControlLine = controlLinePattern();
// Exactly three letters, then optional spaces and "("; the leading \b means that in "ABCDE("
// nothing matches.
const QRegularExpression CommandCallPattern("\\b([A-Za-z]{3})\\s*\\(");

} // namespace

ScriptHighlighter::ScriptHighlighter(QTextDocument* document, const CommandTable& commands)
    : QSyntaxHighlighter(document), commands_(commands), command_(coloured(QColor(0, 70, 160))),
      control_(coloured(QColor(130, 40, 120), true)), comment_(coloured(QColor(110, 110, 110))),
      result_(coloured(QColor(0, 110, 60))), protected_(coloured(QColor(150, 90, 20))) {}

void ScriptHighlighter::highlightBlock(const QString& text) {
    const int commentStart = text.indexOf("//");
    // The comment start, or the line end; the rules below colour only the code before it.
    const int code = commentStart < 0 ? text.size() : commentStart;
    if (commentStart >= 0) setFormat(commentStart, text.size() - commentStart, comment_);
    const QString trimmed = text.left(code).trimmed();
    // Order decides: a "." line wins, then a line with four leading spaces and "=" in its code,
    // and only the rest are tested as control lines or scanned for commands.
    if (trimmed.startsWith('.')) {
        setFormat(0, code, protected_);
    } else if (text.startsWith("    ") && trimmed.contains('=')) {
        setFormat(0, code, result_);
    } else if (const auto match = ControlLine.match(text); match.hasMatch()) {
        setFormat(match.capturedStart(1), match.capturedLength(1), control_);
    } else {
        colourCommands(text, code);
    }
}

void ScriptHighlighter::colourCommands(const QString& text, int end) {
    for (auto it = CommandCallPattern.globalMatch(text.left(end)); it.hasNext();) {
        const auto match = it.next();
        // Upper-casing before the lookup treats lower- and upper-case spellings alike.
        if (commands_.isKnown(match.captured(1).toUpper().toStdString()))
            setFormat(match.capturedStart(1), 3, command_);
    }
}

} // namespace quandril
