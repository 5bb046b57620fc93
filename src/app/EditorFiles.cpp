/*
 * Loads and saves editor scripts between files and a QTextDocument. Loading reads the whole file
 * first and takes the RTF path only when both the suffix and the content say RTF, turning
 * paragraphs and styled runs into blocks and character formats. Other files are decoded by their
 * byte-order mark or through decodeScriptFile, and their line ends become LF. Saving rebuilds
 * RtfDocument paragraphs or raw plain text from the document and hands the bytes to
 * WriteFileAtomically, after refusing an existing file that lacks owner write permission.
 */
#include "app/EditorFiles.h"

#include "script/AtomicFile.h"
#include "script/Encoding.h"
#include "script/RtfText.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace quandril {

namespace {

// Compares the suffix case-insensitively, so "a.RTF" counts as well.
bool isRtfName(const QString& path) {
    return QFileInfo(path).suffix().compare("rtf", Qt::CaseInsensitive) == 0;
}

std::string_view bytesOf(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// CR LF is replaced before lone CR, so "a\r\nb" gives one line break, not two.
QString withLineFeeds(QString text) {
    return text.replace("\r\n", "\n").replace('\r', '\n');
}

QString decodePlainText(const QByteArray& bytes) {
    // A UTF-16 byte-order mark picks the byte order (FF FE little-endian, FE FF big-endian), and
    // the two mark bytes are dropped before decoding.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                          : QStringConverter::Utf16BE);
        return withLineFeeds(utf16(bytes.mid(2)));
    }
    // A UTF-8 byte-order mark is stripped so it does not reach the text as a character; everything
    // else goes through decodeScriptFile.
    const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    return withLineFeeds(QString::fromStdString(decodeScriptFile(bytesOf(body))));
}

// An empty font name keeps the document's default family. A colour of 0 sets no foreground at all,
// so such runs take the default text colour.
QTextCharFormat formatOf(const RtfStyle& style) {
    QTextCharFormat format;
    if (!style.font.empty()) format.setFontFamilies({QString::fromStdString(style.font)});
    format.setFontPointSize(style.pointSize);
    format.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.italic);
    format.setFontUnderline(style.underline);
    if (style.colour != 0) format.setForeground(QColor::fromRgb(style.colour));
    return format;
}

// Clears first, then opens a new block only between paragraphs, so N paragraphs give N blocks and
// the first reuses the block that clear leaves.
void fillDocument(QTextDocument& doc, const RtfDocument& rtf) {
    doc.clear();
    QTextCursor cursor(&doc);
    for (std::size_t i = 0; i < rtf.paragraphs.size(); ++i) {
        if (i > 0) cursor.insertBlock();
        for (const RtfRun& run : rtf.paragraphs[i])
            cursor.insertText(QString::fromStdString(run.text), formatOf(run.style));
    }
}

// Missing values come from the document's default font: no family, or a point size of 0 or below,
// takes the default's. Weights from DemiBold up count as bold. The colour keeps only the RGB bits,
// so opaque red 0xFFFF0000 becomes 0xFF0000; with no brush the style keeps its own default colour.
RtfStyle styleOf(const QTextCharFormat& format, const QFont& defaultFont) {
    RtfStyle style;
    const QStringList families = format.fontFamilies().toStringList();
    style.font = (families.isEmpty() ? defaultFont.family() : families.front()).toStdString();
    style.pointSize =
        format.fontPointSize() > 0 ? format.fontPointSize() : defaultFont.pointSizeF();
    style.bold = format.fontWeight() >= QFont::DemiBold;
    style.italic = format.fontItalic();
    style.underline = format.fontUnderline();
    if (format.foreground().style() != Qt::NoBrush)
        style.colour = format.foreground().color().rgb() & 0xFFFFFF;
    return style;
}

// Line separators inside a block (Shift Enter) become paragraphs as well.
RtfDocument rtfDocumentOf(const QTextDocument& doc) {
    RtfDocument rtf;
    // Each block opens a paragraph, and each LineSeparator inside a fragment opens a further one.
    // A block "a<LS>b" thus yields the paragraphs ["a"] and ["b"] with the same style.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        rtf.paragraphs.emplace_back();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const RtfStyle style = styleOf(fragment.charFormat(), doc.defaultFont());
            const QStringList lines = fragment.text().split(QChar::LineSeparator);
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (i > 0) rtf.paragraphs.emplace_back();
                QString text = lines[i];
                // Object replacement characters are dropped, and empty pieces add no run, so an
                // empty line stays an empty paragraph.
                text.remove(QChar::ObjectReplacementCharacter);
                if (!text.isEmpty()) rtf.paragraphs.back().push_back({text.toStdString(), style});
            }
        }
    }
    return rtf;
}

// The plain text as typed: unlike toPlainText, no-break spaces stay.
QString plainTextOf(const QTextDocument& doc) {
    // toRawText keeps the Unicode paragraph and line separators, so both are turned into "\n"
    // here; two blocks "a" and "b" give "a\nb".
    QString text = doc.toRawText();
    text.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
    return text.remove(QChar::ObjectReplacementCharacter);
}

} // namespace

// The whole file is read before doc is touched, so an open or read error leaves the document as it
// was.
bool LoadScriptFile(const QString& path, QTextDocument& doc, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    // A ".rtf" name whose content is not RTF is loaded as plain text.
    if (isRtfName(path) && isRtf(bytesOf(bytes))) {
        std::string reason;
        const std::optional<RtfDocument> rtf = ReadRtf(bytesOf(bytes), reason);
        if (!rtf) {
            error = QString::fromStdString(reason);
            return false;
        }
        fillDocument(doc, *rtf);
    } else {
        doc.setPlainText(decodePlainText(bytes));
    }
    return true;
}

bool SaveScriptFile(const QString& path, const QTextDocument& doc, QString& error) {
    // A file without write permission is read-only for everyone, root too,
    // like a file with the read-only attribute.
    const QFileInfo target(path);
    if (target.isFile() && !(target.permissions() & QFileDevice::WriteOwner)) {
        error = QString::fromUtf8("Datei ist schreibgesch\xC3\xBCtzt");
        return false;
    }
    // On save the suffix alone chooses the format, unlike on load.
    const std::string content =
        isRtfName(path) ? WriteRtf(rtfDocumentOf(doc)) : plainTextOf(doc).toStdString();
    std::string reason;
    // QFile::encodeName gives the name in the file system's byte form for the atomic write.
    if (WriteFileAtomically(QFile::encodeName(path).toStdString(), content, reason)) return true;
    error = QString::fromStdString(reason);
    return false;
}

} // namespace quandril
