/*
 * Checks LoadScriptFile and SaveScriptFile on files in a fresh temporary folder. RTF must keep its
 * formatting through a save and reload. Plain text in several encodings and line ends must load to
 * one text and save as UTF-8. Failed loads must leave the document unchanged, and failed saves
 * must leave the old file. The fixture's helpers build paths in the folder, write raw bytes, read
 * a file back, and wrap load and save together with their error text.
 */
#include "app/EditorFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

using namespace quandril;

namespace {

// Each test gets its own QTemporaryDir, which is removed with the fixture, so files from one test
// never meet another's.
class EditorFilesTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return folder_.filePath(name); }

    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray contentOf(const QString& name) const {
        QFile file(path(name));
        // A missing file yields a marker text rather than empty bytes, so a comparison with
        // expected content fails visibly.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(fehlt)");
    }

    std::unique_ptr<QTextDocument> load(const QString& name) const {
        auto doc = std::make_unique<QTextDocument>();
        QString error;
        // EXPECT rather than ASSERT, because gtest's ASSERT macros need a void function; the
        // document is returned even when loading failed.
        EXPECT_TRUE(LoadScriptFile(path(name), *doc, error)) << error.toStdString();
        return doc;
    }

    void save(const QString& name, const QTextDocument& doc) const {
        QString error;
        EXPECT_TRUE(SaveScriptFile(path(name), doc, error)) << error.toStdString();
    }

    QTemporaryDir folder_;
};

// The format of the character at a position of the plain text.
QTextCharFormat formatAt(const QTextDocument& doc, const QString& word) {
    // Only the first occurrence of word counts; the loop walks the fragments of its block to the
    // one holding that position and returns a default format if none does.
    const int at = doc.toPlainText().indexOf(word);
    const QTextBlock block = doc.findBlock(at);
    for (auto it = block.begin(); !it.atEnd(); ++it)
        if (it.fragment().contains(at)) return it.fragment().charFormat();
    return {};
}

const QByteArray StyledRtf =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Courier New;}}"
    "{\\colortbl ;\\red255\\green0\\blue0;}\\fs24 Gr\\'fc\\'dfe {\\b fett}\\par"
    "{\\cf1 rot} \\u8364?\\par}";
const QString StyledText = QString::fromUtf8("Gr\xC3\xBC\xC3\x9F"
                                             "e fett\nrot \xE2\x82\xAC\n");

} // namespace

TEST_F(EditorFilesTest, RtfOpensWithItsFormattingAndSavesBack) {
    write("skript.rtf", StyledRtf);
    const auto doc = load("skript.rtf");
    EXPECT_EQ(doc->toPlainText(), StyledText);
    // Comparing with >= Bold also accepts any heavier weight.
    EXPECT_TRUE(formatAt(*doc, "fett").fontWeight() >= QFont::Bold);
    EXPECT_FALSE(formatAt(*doc, "Gr").fontWeight() >= QFont::Bold);
    EXPECT_EQ(formatAt(*doc, "rot").foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(formatAt(*doc, "Gr").fontFamilies().toStringList(), QStringList{"Courier New"});

    save("kopie.rtf", *doc);
    const auto again = load("kopie.rtf");
    EXPECT_EQ(again->toPlainText(), StyledText);
    EXPECT_TRUE(formatAt(*again, "fett").fontWeight() >= QFont::Bold);
    EXPECT_EQ(formatAt(*again, "rot").foreground().color(), QColor(255, 0, 0));
    // Saving what was read writes the same file again.
    save("kopie2.rtf", *again);
    EXPECT_EQ(contentOf("kopie2.rtf"), contentOf("kopie.rtf"));
}

TEST_F(EditorFilesTest, PlainTextInEveryEncodingOpensAndSavesAsUtf8) {
    const QString text = QString::fromUtf8("Gr\xC3\xBC\xC3\x9F"
                                           "e\nKOR(10,1)\n\xE2\x82\xAC");
    // Six forms of one text must each load to exactly `text`: CRLF line ends, plain UTF-8, UTF-8
    // with BOM, lone CR line ends, UTF-16 after an FF FE mark, and UTF-8 under an .rtf name.
    const std::pair<const char*, QByteArray> files[] = {
        {"ansi.txt", "Gr\xFC\xDF"
                     "e\r\nKOR(10,1)\r\n\x80"},
        {"utf8.txt", text.toUtf8()},
        {"bom.txt", "\xEF\xBB\xBF" + text.toUtf8()},
        {"mac.txt", "Gr\xFC\xDF"
                    "e\rKOR(10,1)\r\x80"},
        {"utf16.txt", QByteArray("\xFF\xFE", 2) +
                          QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2)},
        // Not RTF inside, so shown as the text it is.
        {"falsch.rtf", text.toUtf8()},
    };
    for (const auto& [name, bytes] : files) {
        write(name, bytes);
        EXPECT_EQ(load(name)->toPlainText(), text) << name;
    }
    // The CRLF file saved again must give UTF-8 with \n line ends, the same bytes as
    // text.toUtf8().
    save("neu.txt", *load("ansi.txt"));
    EXPECT_EQ(contentOf("neu.txt"), text.toUtf8());
}

TEST_F(EditorFilesTest, NoBreakSpacesAndTabsSurvivePlainText) {
    // The literal is split because "\xA0c" would be read as a single hex escape; the tab and the
    // no-break space must come back byte for byte.
    const QByteArray bytes = "a\tb\xC2\xA0"
                             "c\n";
    write("zeichen.txt", bytes);
    save("zeichen2.txt", *load("zeichen.txt"));
    EXPECT_EQ(contentOf("zeichen2.txt"), bytes);
}

TEST_F(EditorFilesTest, MalformedOrMissingFilesFailAndKeepTheDocument) {
    // The RTF's braces are never closed, and fehlt.txt is never written; both loads must fail with
    // an error text and keep "bisher".
    write("kaputt.rtf", "{\\rtf1{\\fonttbl{\\f0 Arial;}\\f0 begin\\par end.");
    for (const QString& name : {QString("kaputt.rtf"), QString("fehlt.txt")}) {
        QTextDocument doc;
        doc.setPlainText("bisher");
        QString error;
        EXPECT_FALSE(LoadScriptFile(path(name), doc, error)) << name.toStdString();
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(doc.toPlainText(), "bisher");
    }
}

TEST_F(EditorFilesTest, FailedSaveLeavesTheOldFile) {
    QTextDocument doc;
    doc.setPlainText("neuer Text");
    write("ordner-ist-datei", "x");
    // The targets are a folder that does not exist, a path below a regular file, and the folder
    // itself (an empty name gives the folder's own path).
    const QString unwritable[] = {path("fehlt/skript.txt"), path("ordner-ist-datei/skript.txt"),
                                  path("")};
    for (const QString& target : unwritable) {
        QString error;
        EXPECT_FALSE(SaveScriptFile(target, doc, error)) << target.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }

    // A read-only file stays, also for root.
    write("alt.txt", "alter Text");
    // Only read bits remain, so the owner can no longer write the file.
    QFile(path("alt.txt")).setPermissions(QFile::ReadOwner | QFile::ReadGroup);
    QString error;
    EXPECT_FALSE(SaveScriptFile(path("alt.txt"), doc, error));
    EXPECT_EQ(contentOf("alt.txt"), "alter Text");
}

TEST_F(EditorFilesTest, NewFileInAReadOnlyFolderFails) {
    // Root bypasses the folder's missing write bit, so the save could succeed there; the test is
    // skipped instead.
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores the folder's permissions";
    QTextDocument doc;
    doc.setPlainText("neuer Text");
    QString error;
    ASSERT_TRUE(QDir(path("")).mkdir("geschuetzt"));
    QFile(path("geschuetzt")).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(SaveScriptFile(path("geschuetzt/neu.rtf"), doc, error));
    // Write permission is restored so that QTemporaryDir can remove the folder at teardown;
    // EXPECT_FALSE does not abort, so this line always runs.
    QFile(path("geschuetzt"))
        .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
