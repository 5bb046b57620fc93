/*
 * Tests the x and y data lists in three ways. The first test runs the SXY, LXY and DXY commands
 * through a Session. Further tests check the text form, which DataListText writes and
 * ReadDataListText reads back. The last tests run the WXY and RXY commands, which save and load
 * the lists as files in a folder. In the text form, x[0] gives the number of pairs after the count
 * line, and each line holds one semicolon-separated pair. Every folder test gets its own empty
 * temporary folder from the DataListFolder fixture.
 */
#include "TestSupport.h"
#include "numerics/DataListFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace quandril;
using quandril::test::Session;
using Lines = std::vector<std::string>;

TEST(DataLists, StoreLoadAndClear) {
    Session s({"x = 3", "y = 7", "SXY(1)", "LXY(1)", "LXY(101)", "SXY(-1)", "SXY(1+1)", "DXY(1)",
               "LXY(1)", "DXY(0)", "LXY(1)"});
    for (int i = 0; i < 4; ++i)
        s.f1(i);
    EXPECT_EQ(s.text.line(4), "    x = 3.00");
    EXPECT_EQ(s.text.line(5), "    y = 7.00");
    // Removing both result lines restores the numbering, so f1(4) and f1(5) run LXY(101) and
    // SXY(-1).
    s.text.removeLine(4);
    s.text.removeLine(4);
    for (int i = 4; i < 6; ++i)
        s.f1(i);
    EXPECT_EQ(s.text.lineCount(), 11) << "indices outside 0..100 do nothing";
    EXPECT_TRUE(s.host.messages.empty());
    // SXY(1+1) fails because the index must be a plain number and not a formula.
    s.f1(6);
    EXPECT_EQ(s.host.messages, Lines{" Auswertungsfehler ! "}) << "SXY takes one number";
    s.f1(7);
    s.f1(8);
    EXPECT_EQ(s.text.line(9), "    x = 3.00") << "DXY(1) clears nothing";
    s.f1(11);
    s.f1(12);
    EXPECT_EQ(s.text.line(13), "    x = 0.00");
    EXPECT_EQ(s.text.line(14), "    y = 0.00");
}

TEST(DataListFile, WritesCountLineAndPairs) {
    DataLists lists;
    // x[0] = 2 asks for two pairs, so three lines are written: the count line, then elements 1 and
    // 2; the second argument is the number of decimals, which rounds 0.125 to 0.13.
    lists.x = {2, 1.5, -3};
    lists.y = {2, 7.25, 0.125};
    EXPECT_EQ(DataListText(lists, 2), "2.00;2.00\r\n1.50;7.25\r\n-3.00;0.13\r\n");
    lists.x[0] = 2.5; // the count rounds to 2, the written number to 3
    EXPECT_EQ(DataListText(lists, 0), "3;2\r\n2;7\r\n-3;0\r\n");
    lists.x[0] = -1;
    // A negative count writes nothing at all, not even the count line.
    EXPECT_EQ(DataListText(lists, 2), "");
    lists.x[0] = 500; // the lists hold 101 elements
    const std::string text = DataListText(lists, 1);
    // A count of 500 is cut to the list size, so the text holds exactly DataLists::Size lines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), DataLists::Size);
}

// Whatever a file holds, reading fills what it can and never reads past the lists.
TEST(DataListFile, ReadsWhatItCan) {
    std::string manyLines;
    for (int i = 0; i < 10000; ++i)
        manyLines += std::to_string(i) + ";1\r\n";
    std::string junk;
    for (int i = 0; i < 4096; ++i)
        junk += static_cast<char>((i * 37) % 256);
    // Each case gives a text, the number of lines the reader should return (or -1 to check only
    // the bound), and the first two pairs expected afterwards.
    struct Case {
        std::string text;
        int lines;
        double x0, y0, x1, y1; // 9 marks an element the text does not reach
    };
    // The cases pin down several rules: a missing or non-numeric field reads as 0, "1,5" is not a
    // number, blanks around fields and a third field are ignored, an out-of-range exponent gives
    // 0, empty lines still count as lines, and a NUL byte ends the field it is in.
    const Case cases[] = {
        {"3.50;7.25\r\n", 1, 3.5, 7.25, 9, 9},
        {"1;2\n3;4", 2, 1, 2, 3, 4},
        {"5\r\n6;\r\n", 2, 5, 0, 6, 0},
        {"abc;def\r\n1,5;2\r\n", 2, 0, 0, 0, 2},
        {" 1 ; 2 ;3\r\n", 1, 1, 2, 9, 9},
        {"1e999;-2e-3\r\n", 1, 0, -0.002, 9, 9},
        {"\xEF\xBB\xBF"
         "4;5\r\n",
         1, 4, 5, 9, 9},
        {"\r\n\r\n", 2, 0, 0, 0, 0},
        {"", 0, 9, 9, 9, 9},
        {manyLines, DataLists::Size, 0, 1, 1, 1},
        {junk, -1, 0, 0, 0, 0},
        {std::string("7;\0;8", 5), 1, 7, 0, 9, 9},
    };
    for (const auto& c : cases) {
        DataLists lists;
        // Filling with 9 makes untouched elements visible, since no case reads a 9.
        lists.x.fill(9);
        lists.y.fill(9);
        const int read = ReadDataListText(c.text, lists);
        // For the junk bytes only the returned count is checked: it must not exceed the list size.
        if (c.lines >= 0) {
            EXPECT_EQ(read, c.lines) << c.text.substr(0, 20);
            EXPECT_EQ(lists.x[0], c.x0) << c.text.substr(0, 20);
            EXPECT_EQ(lists.y[0], c.y0) << c.text.substr(0, 20);
            EXPECT_EQ(lists.x[1], c.x1) << c.text.substr(0, 20);
            EXPECT_EQ(lists.y[1], c.y1) << c.text.substr(0, 20);
        } else {
            EXPECT_LE(read, DataLists::Size);
        }
    }
}

// Gives each test a temporary folder named from the run's random seed and the test name.
class DataListFolder : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("quandril-datalists-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removing the folder first clears anything left behind by an earlier run under the same
        // name.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(DataListFolder, WriteThenReadRestoresTheLists) {
    Session s({"WXY(0)", "DXY(0)", "RXY(0)"});
    s.in.dataLists.folder = folder.string();
    s.in.dataLists.x = {2, 1.5, -3};
    s.in.dataLists.y = {2, 7.25, 4};
    const auto written = s.in.dataLists;
    // The host answers the two file questions in order; the second answer has blanks around it and
    // still finds the same file.
    s.host.answers = {"xyfile1", " xyfile1 "};
    s.f1(0);
    // A name without a point gets ".txt" added.
    EXPECT_TRUE(std::filesystem::exists(folder / "xyfile1.txt"));
    s.f1(1);
    // DXY(0) between the write and the read empties the lists, so the final comparison shows that
    // the read restored them.
    EXPECT_EQ(s.in.dataLists.x[1], 0);
    s.f1(2);
    EXPECT_EQ(s.in.dataLists.x, written.x);
    EXPECT_EQ(s.in.dataLists.y, written.y);
    EXPECT_EQ(s.host.questions, (Lines{"Speichern eines Textfiles", "Laden eines Textfiles"}));
    EXPECT_TRUE(s.host.messages.empty());
}

TEST_F(DataListFolder, NameWithPointKeepsItsExtension) {
    Session s({"WXY(0)"});
    s.in.dataLists.folder = folder.string();
    s.host.answers = {"werte.csv"};
    s.f1(0);
    EXPECT_TRUE(std::filesystem::exists(folder / "werte.csv"));
    EXPECT_FALSE(std::filesystem::exists(folder / "werte.csv.txt"));
}

TEST_F(DataListFolder, MissingOrUnreadableFilesSetTheErrorFlag) {
    std::filesystem::create_directories(folder / "ordner.txt");
    Session s({"RXY(0)", "RXY(0)", "WXY(0)"});
    s.in.dataLists.folder = folder.string();
    s.in.dataLists.x[3] = 5;
    s.host.answers = {"fehlt"};
    s.f1(0);
    // The message names the default file name "xyfile", not the answer that was given.
    EXPECT_EQ(s.host.messages, Lines{"\"xyfile\"nicht gefunden !"}) << "names the default";
    EXPECT_TRUE(s.in.errorFlag);
    s.in.errorFlag = false;
    s.host.answers = {"ordner"};
    s.f1(1);
    // "ordner" becomes ordner.txt, which the fixture made as a directory, so the read fails.
    EXPECT_TRUE(s.in.errorFlag) << "a folder is no data-list file";
    s.in.errorFlag = false;
    s.host.answers = {"ordner"};
    s.f1(2);
    EXPECT_TRUE(s.in.errorFlag);
    // Neither failed read nor the failed write changed the lists.
    EXPECT_EQ(s.in.dataLists.x[3], 5);
}

TEST_F(DataListFolder, FailedWriteSetsTheErrorFlagAndKeepsTheOldFile) {
    {
        std::ofstream old(folder / "xyfile.txt", std::ios::binary);
        old << "1;2\r\n";
    }
    // The temporary file cannot be made in a folder that is a file.
    Session s({"WXY(0)"});
    s.in.dataLists.folder = folder.string();
    s.in.dataLists.x[0] = 3;
    // This name treats the existing file xyfile.txt as a folder, so creating the new file must
    // fail.
    s.host.answers = {"xyfile.txt/neu.txt"};
    s.f1(0);
    EXPECT_TRUE(s.in.errorFlag);
    std::ifstream in(folder / "xyfile.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "1;2\r\n");
    // Only the old xyfile.txt remains in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1)
        << "no temporary file left behind";
}
