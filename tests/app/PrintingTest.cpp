/*
 * Checks the printing functions by sending every job to a PDF file in a temporary folder and then
 * counting the page objects in it. Help texts and editor texts are checked against sample page
 * counts, and each editor page is confirmed through a callback. A picture, a captioned picture and
 * a library list each print one page. An empty image or an output path that cannot be written
 * makes the print call return false.
 */
#include "app/Printing.h"

#include <QFile>
#include <QFont>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace quandril;

namespace {

// Every job goes into a PDF file, so printing needs no printer.
class PrintingTest : public ::testing::Test {
protected:
    PrintingTest() : printer_(QPrinter::HighResolution) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(pdfPath());
    }

    QString pdfPath() const { return folder_.filePath("druck.pdf"); }

    // Pages of the PDF written, -1 when there is no file.
    int printedPages() const {
        QFile file(pdfPath());
        // Returning -1 tells a missing file apart from a file with zero pages.
        if (!file.open(QIODevice::ReadOnly)) return -1;
        const QByteArray pdf = file.readAll();
        EXPECT_GT(pdf.size(), 0);
        // The negative lookahead skips the page tree node, whose type is /Pages, so only real
        // pages are counted.
        static const QRegularExpression page("/Type\\s*/Page(?!s)");
        // Latin-1 maps every byte to one character, so binary stream data cannot break the
        // conversion before counting.
        return static_cast<int>(QString::fromLatin1(pdf).count(page));
    }

    QTemporaryDir folder_;
    QPrinter printer_;
};

QString lines(int count) {
    QString text;
    for (int i = 1; i <= count; ++i)
        text += "Zeile " + QString::number(i) + "\n";
    return text;
}

} // namespace

TEST_F(PrintingTest, HelpTextPages) {
    // The first case has two dot lines and prints two pages, while the second starts with two dot
    // lines and prints one, so pages left empty are not printed. At 72 lines to the sheet, 150
    // plain lines need three sheets (72 + 72 + 6).
    const std::pair<QString, int> cases[] = {
        {"Hilfe\nKOR(h,r)\n. Seite 2\nFUN(f)\n.\n", 2},
        {".\n.\nEine Seite\n", 1},
        {lines(150), 3}, // 72 lines to the sheet
    };
    for (const auto& [help, pages] : cases) {
        ASSERT_TRUE(PrintHelpText(printer_, help, QFont("Liberation Mono")));
        EXPECT_EQ(printedPages(), pages) << help.left(40).toStdString();
    }
}

TEST_F(PrintingTest, EditorTextPagesAreConfirmedOneByOne) {
    // The two lines that hold only the separator character split the text into three pages, which
    // is why confirmAll sees 1, 2 and 3.
    const QString text = QString::fromUtf8("begin\nend.\n\xC2\xB6\nSeite 2\n\xC2\xB6\nSeite 3");
    std::vector<int> asked;
    auto confirmAll = [&](int page) {
        asked.push_back(page);
        return true;
    };
    ASSERT_TRUE(PrintEditorText(printer_, text, QFont("Liberation Mono", 12), confirmAll));
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(printedPages(), 3);

    // Cancelling the second page's dialog ends printing after the first.
    ASSERT_TRUE(PrintEditorText(printer_, text, QFont("Liberation Mono", 12),
                                [](int page) { return page < 2; }));
    // Each job overwrites the same output file, so this count covers only the cancelled job.
    EXPECT_EQ(printedPages(), 1);

    // A selection is page 1 whatever it holds.
    asked.clear();
    ASSERT_TRUE(PrintEditorSelection(printer_, text, QFont("Liberation Mono", 12), confirmAll));
    EXPECT_EQ(asked, std::vector<int>{1});
    EXPECT_EQ(printedPages(), 1);

    // A text without separator is one page; a long one runs on.
    ASSERT_TRUE(PrintEditorText(printer_, "begin", QFont(), confirmAll));
    EXPECT_EQ(printedPages(), 1);
    ASSERT_TRUE(PrintEditorText(printer_, lines(300), QFont("Liberation Mono", 12), confirmAll));
    EXPECT_GT(printedPages(), 2);
}

TEST_F(PrintingTest, PictureAndLibraryList) {
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ASSERT_TRUE(PrintPicture(printer_, picture));
    EXPECT_EQ(printedPages(), 1);
    ASSERT_TRUE(PrintPictureWithCaption(printer_, picture, "Grafik 1"));
    EXPECT_EQ(printedPages(), 1);
    EXPECT_FALSE(PrintPicture(printer_, QImage()));

    QTextDocument list;
    list.setPlainText(lines(40));
    ASSERT_TRUE(PrintLibraryList(printer_, list));
    EXPECT_EQ(printedPages(), 1);
}

TEST_F(PrintingTest, PrinterThatCannotBeUsedIsReported) {
    // A file inside a folder that does not exist cannot be opened, so both print calls must return
    // false instead of writing.
    printer_.setOutputFileName(folder_.filePath("fehlt/druck.pdf"));
    QImage picture(10, 10, QImage::Format_RGB32);
    EXPECT_FALSE(PrintPicture(printer_, picture));
    EXPECT_FALSE(PrintHelpText(printer_, "Hilfe", QFont()));
}
