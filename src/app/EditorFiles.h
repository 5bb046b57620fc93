#pragma once
#include <QString>

class QTextDocument;

namespace quandril {

// Opens a script into the editor's document: an RTF file (".rtf" holding
// RTF) with its fonts, sizes, bold, italic, underline and colours; any other
// file as plain text, read as UTF-16 after a byte-order mark, else as UTF-8
// when valid, else as Windows-1252; CR LF and lone CR end lines too. On
// failure error says why and the document is unchanged.
bool LoadScriptFile(const QString& path, QTextDocument& doc, QString& error);

// Saves the document: as RTF with its formatting when the name ends in
// ".rtf", else as UTF-8 plain text with "\n" line ends. The file is replaced
// as a whole or not at all; a file without its owner's write permission is
// read-only and not replaced. On failure error says why and the old file stays.
bool SaveScriptFile(const QString& path, const QTextDocument& doc, QString& error);

} // namespace quandril
