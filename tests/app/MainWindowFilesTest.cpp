// Opening and saving through the window's menus and the command line, and
// the start-up failures that end the program.
#include "WindowDriver.h"
#include "app/StartUp.h"
#include "script/Interpreter.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace quandril;
using quandril::testing::DialogAnswers;
using quandril::testing::WindowDriver;

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    // A missing file gives empty bytes, so a content comparison fails instead of throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // ASSERT in a void helper leaves only the helper, not the calling test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(MainWindowFiles, RtfNamedOnTheCommandLineOpensAsTextAndSavesBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath("gerade.rtf");
    write(path, "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0 "
                "{\\b Gr\\'f6\\'dfe}\\par KOR(10,1)\\par}");
    WindowDriver w;
    // openNamedFile is the command-line route; the label shows only the file name, not the folder.
    w.window().openNamedFile(path);
    EXPECT_EQ(w.text(), "Größe\nKOR(10,1)\n");
    EXPECT_EQ(w.control<QLabel>("Label1")->text(), "Datei: gerade.rtf");
    QTextCursor inBold(w.editor().document()->firstBlock());
    // One step right puts the cursor after the first character, so charFormat reads that
    // character's bold format.
    inBold.movePosition(QTextCursor::Right);
    EXPECT_EQ(inBold.charFormat().fontWeight(), QFont::Bold);

    // The result below shows the typed "// " ends up before the first line.
    w.typeLine("// ");
    // Speichern asks for the target through a file dialog; choosing the same path overwrites the
    // file.
    w.dialogs.queue(DialogAnswers::chooseFile(path));
    w.menu("Speichern");
    w.window().openNamedFile(path);
    EXPECT_EQ(w.text(), "// Größe\nKOR(10,1)\n");
    QTextCursor stillBold(w.editor().document()->firstBlock());
    // Four steps right, past "// G", is still inside the bold run, so the run kept its format
    // through the edit and the save.
    stillBold.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 4);
    EXPECT_EQ(stillBold.charFormat().fontWeight(), QFont::Bold);
}

TEST(MainWindowFiles, AnsiTextOpensThroughTheMenuAndSavesAsUtf8) {
    QTemporaryDir dir;
    const QString path = dir.filePath("alt.txt");
    // The file has single-byte umlauts and CRLF line ends; it must open as UTF-16 text with \n
    // line ends.
    write(path, "// \xe4\xf6\xfc \xdf\r\nend.\r\n");
    WindowDriver w;
    // Öffnen first shows a hint message, answered with OK, and only then the file dialog.
    w.dialogs.queue(DialogAnswers::click("OK"));
    w.dialogs.queue(DialogAnswers::chooseFile(path));
    w.menu("Öffnen");
    EXPECT_EQ(w.text(), "// äöü ß\nend.\n");
    EXPECT_EQ(w.dialogs.seen.value(0), " Zuerst auf den gewünschten Ordner klicken    \r"
                                       " und dann auf die gewünschte Datei (txt,rtf). ");
    w.dialogs.queue(DialogAnswers::chooseFile(path));
    w.menu("Speichern");
    // Saving writes UTF-8 with \n, not the file's old encoding.
    EXPECT_EQ(readAll(path), "// äöü ß\nend.\n");
}

TEST(MainWindowFiles, SavingAskedNamesAndFailures) {
    QTemporaryDir dir;
    WindowDriver w;
    w.menu("Speichern");
    // With an empty text, Speichern opens no dialog at all.
    EXPECT_TRUE(w.dialogs.seen.isEmpty()) << "an empty text is not saved";

    w.setText("a = 1");
    // A typed name with another extension is refused with a message.
    w.dialogs.queue(DialogAnswers::type("bild.doc"));
    w.menu("Speichern");
    EXPECT_EQ(w.dialogs.seen.last(), "Ungültiger Dateiname!");

    // A name without an extension passes, and the file dialog then picks the target neu.txt.
    w.dialogs.queue(DialogAnswers::type("neu"));
    w.dialogs.queue(DialogAnswers::chooseFile(dir.filePath("neu.txt")));
    w.menu("Speichern");
    EXPECT_EQ(readAll(dir.filePath("neu.txt")), "a = 1");
    EXPECT_EQ(w.control<QLabel>("Label1")->text(), "Datei: neu.txt");

    // A read-only file stays as it was and the failure is reported.
    const QString locked = dir.filePath("alt.txt");
    write(locked, "alt");
    // Only the owner's read bit remains, so the save must fail, keep "alt" and report
    // Daten-Fehler.
    QFile::setPermissions(locked, QFileDevice::ReadOwner);
    w.dialogs.seen.clear();
    w.dialogs.queue(DialogAnswers::chooseFile(locked));
    w.menu("Speichern");
    EXPECT_EQ(readAll(locked), "alt");
    EXPECT_EQ(w.dialogs.seen.last(), "Daten-Fehler");
}

TEST(MainWindowFiles, AnfuegenPutsThePreviousTextFirst) {
    QTemporaryDir dir;
    const QString path = dir.filePath("zwei.txt");
    write(path, "zwei");
    WindowDriver w;
    w.setText("eins\n");
    // Anfügen shows the same hint first; the file's text is added after the existing text.
    w.dialogs.queue(DialogAnswers::click("OK"));
    w.dialogs.queue(DialogAnswers::chooseFile(path));
    w.menu("Anfügen");
    EXPECT_EQ(w.text(), "eins\nzwei");
}

TEST(MainWindowFiles, PictureSavedAsJpegByF5AndExportedByTheGrafikMenu) {
    QTemporaryDir dir;
    WindowDriver w;
    w.typeLine("KOR(10,1)");
    w.key(Qt::Key_F1);
    w.dialogs.queue(DialogAnswers::type("4"));
    // Shift F5 asks for the first picture number, 4; F5 then saves the drawn picture as pic4.jpg
    // and advances the number to 5.
    w.key(Qt::Key_F5, Qt::ShiftModifier);
    w.dialogs.queue(DialogAnswers::chooseFile(dir.filePath("pic4.jpg")));
    w.key(Qt::Key_F5);
    // FF D8 is the start marker of every JPEG file.
    EXPECT_TRUE(readAll(dir.filePath("pic4.jpg")).startsWith("\xff\xd8"));
    EXPECT_EQ(w.window().interpreter().drawing.pictureNumber, 5);

    const std::pair<const char*, QByteArray> exports[] = {{"Als PNG speichern", "\x89PNG"},
                                                          {"Als PDF speichern", "%PDF"}};
    for (const auto& [item, magic] : exports) {
        // The extension follows the expected magic bytes, so each format gets a matching file
        // name.
        const QString path = dir.filePath(QString("grafik.") + (magic == "%PDF" ? "pdf" : "png"));
        w.dialogs.queue(DialogAnswers::chooseFile(path));
        w.menu(item);
        EXPECT_TRUE(readAll(path).startsWith(magic)) << item;
    }
    // A folder that does not exist makes the export fail with Daten-Fehler.
    w.dialogs.queue(DialogAnswers::chooseFile(dir.filePath("fehlt/grafik.png")));
    w.menu("Als PNG speichern");
    EXPECT_EQ(w.dialogs.seen.last(), "Daten-Fehler");
}

// Every configuration failure shows its message and ends the program.
TEST(StartUp, ConfigurationErrorsShowTheirMessageAndEnd) {
    struct Case {
        QByteArray config;
        QString message;
    };
    const Case cases[] = {{"dd\n", " Abbruch:  Verzeichnis-Fehler 2"},
                          {"1\n", " Abbruch:  Verzeichnis-Fehler 3"},
                          {"\n", " Abbruch:  Verzeichnis-Fehler 3"},
                          {"q\n", " Abbruch:  Verzeichnis-Fehler 5"}};
    // On Unix the temp folder follows TMPDIR, so each case gets its own config file; the old value
    // is put back after the loop.
    const QByteArray oldTmp = qgetenv("TMPDIR");
    for (const Case& c : cases) {
        QTemporaryDir tmp;
        write(QDir(tmp.path()).filePath("qevconfig.txt"), c.config);
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        // A fresh DialogAnswers for each case makes seen hold only that case's message, and its
        // default answer closes the box.
        quandril::testing::DialogAnswers dialogs;
        EXPECT_FALSE(PrepareDataFoldersOrExplain().has_value()) << c.config.toStdString();
        EXPECT_EQ(dialogs.seen, QStringList{c.message}) << c.config.toStdString();
    }
    qputenv("TMPDIR", oldTmp);
}
