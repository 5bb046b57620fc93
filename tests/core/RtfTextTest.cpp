/*
 * Checks the RTF conversions. RtfToPlainText turns a document into UTF-8 text, and ReadRtf turns
 * it into paragraphs of runs, each with font, size, emphasis and colour. WriteRtf writes such a
 * document back as RTF, which must read back equal. For a malformed document both readers return
 * no value, and ReadRtf leaves an error text.
 */
#include "script/RtfText.h"

#include <gtest/gtest.h>

using namespace quandril;

namespace {

// Fails the test with the reader's error but still returns a string, so the comparison runs too.
std::string plainText(std::string_view rtf) {
    std::string error;
    const auto text = RtfToPlainText(rtf, error);
    EXPECT_TRUE(text) << rtf << ": " << error;
    return text.value_or("");
}

RtfDocument read(std::string_view rtf) {
    std::string error;
    const auto document = ReadRtf(rtf, error);
    EXPECT_TRUE(document) << rtf << ": " << error;
    return document.value_or(RtfDocument{});
}

} // namespace

TEST(RtfText, PlainTextOfTheDocument) {
    const std::pair<std::string, std::string> cases[] = {
        {"{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Courier New;}}\r\n"
         "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
         "\\viewkind4\\uc1\\pard\\f0\\fs20 begin\\par\r\nKOR(10,1)\\par\r\n}",
         "begin\nKOR(10,1)\n"},
        // As a word processor writes it: style sheet, lists, revision tables, fields.
        {"{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 "
         "Times New Roman;}{\\f1\\fswiss{\\*\\panose 020b0604020202020204}Arial{\\*\\falt "
         "Helvetica};}}"
         "{\\colortbl;\\red0\\green0\\blue0;}{\\stylesheet{\\s0 Normal;}{\\s1 \\b Heading 1;}}"
         "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\leveltext\\'01\\u-3913 ?;}}}"
         "{\\*\\rsidtbl \\rsid123}{\\*\\generator Writer;}\\viewkind4\\uc1\\pard\\plain\\s0\\sa200"
         "\\sl276\\slmult1\\lang1031\\f1\\fs22 Gr\\'f6\\'dfe "
         "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt Verweis}}\\par\r\n"
         "\\pard\\plain KOR(10,1)\\par\r\n}\r\n\\x00",
         "Gr\xC3\xB6\xC3\x9F"
         "e Verweis\nKOR(10,1)\n"},
        {"{\\rtf1 Gr\\'fc\\'dfe \\'80\\par}", "Gr\xC3\xBC\xC3\x9F"
                                              "e \xE2\x82\xAC\n"},
        {"{\\rtf1\\uc1 A\\u8364?B\\u-4064?\\par}", "A\xE2\x82\xAC"
                                                   "B\xEF\x80\xA0\n"},
        {"{\\rtf1\\uc2 \\u8364\\'80\\'80x}", "\xE2\x82\xAC"
                                             "x"},
        // A surrogate pair is one character; a lone half shows as a replacement.
        {"{\\rtf1 \\u-10179?\\u-8701?|\\u-10179?x}", "\xF0\x9F\x98\x83|\xEF\xBF\xBDx"},
        // The document's code page: 1251 is Cyrillic.
        {"{\\rtf1\\ansi\\ansicpg1251 \\'c0\\'e1}", "\xD0\x90\xD0\xB1"},
        {"{\\rtf1 a\\tab b\\line c\\\\d\\{e\\}}", "a\tb\nc\\d{e}"},
        {"{\\rtf1 {\\*\\generator Msftedit;}{\\info{\\author x}}sichtbar}", "sichtbar"},
        {"{\\rtf1 {\\*\\unbekannt {verschachtelt} text}{\\b fett} normal}", "fett normal"},
        // \bin data is skipped exactly, whatever bytes it holds.
        {"{\\rtf1 a{\\pict\\bin5 }{\\}\\}b\\par c}", "ab\nc"},
        {"{\\rtf1 a\\bin3 xyzb}", "ab"},
        // Broken escapes print nothing; the text after the document is no part of it.
        {"{\\rtf1 a\\'4}", "a"},
        {"{\\rtf1  }}} b", " "},
        {"{\\rtf1 \\u99999999999999999999?x}", "x"},
    };
    for (const auto& [rtf, text] : cases)
        EXPECT_EQ(plainText(rtf), text) << rtf;
    EXPECT_TRUE(isRtf("{\\rtf1 x}"));
    EXPECT_FALSE(isRtf("begin"));
}

TEST(RtfText, MalformedDocumentsAreErrors) {
    // Each case lacks something: the {\rtf header, a complete last control word, a closing brace,
    // or the 100 bytes that \bin promises.
    const std::string malformed[] = {
        "begin",
        "{\\rtf1 offen\\",
        "{\\rtf1{\\fonttbl{\\f0 Arial;}\\f0 begin\\par end.\\par}",
        "{\\rtf1 a\\bin100 xyz}",
        "{\\rtf1 {\\b fett}",
    };
    for (const auto& rtf : malformed) {
        std::string error;
        EXPECT_FALSE(ReadRtf(rtf, error)) << rtf;
        EXPECT_FALSE(error.empty()) << rtf;
        EXPECT_FALSE(RtfToPlainText(rtf, error)) << rtf;
    }
}

TEST(RtfText, StylesOfTheRuns) {
    // \deff1 makes Arial the default font. \fs counts half-points, so \fs20 is size 10 and \fs28
    // size 14. A new run starts wherever the style changes. \cf1 picks the colour table's entry
    // after the empty one, 0,0,255. \plain resets to Arial 12.
    const RtfDocument document =
        read("{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0\\froman{\\*\\panose 0}Times New Roman;}"
             "{\\f1\\fswiss Arial;}}{\\colortbl ;\\red0\\green0\\blue255;}"
             "\\fs20 Standard {\\b\\f0\\fs28 fett\\b0  \\i\\ul schr\\'e4g}\\par"
             "{\\cf1 blau}\\plain  ohne}");
    ASSERT_EQ(document.paragraphs.size(), 2u);
    const RtfParagraph& first = document.paragraphs[0];
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0].text, "Standard ");
    EXPECT_EQ(first[0].style, (RtfStyle{"Arial", 10}));
    EXPECT_EQ(first[1].text, "fett");
    EXPECT_EQ(first[1].style, (RtfStyle{"Times New Roman", 14, true}));
    EXPECT_EQ(first[2].text, " ");
    EXPECT_EQ(first[3].text, "schr\xC3\xA4g");
    EXPECT_EQ(first[3].style, (RtfStyle{"Times New Roman", 14, false, true, true}));
    const RtfParagraph& second = document.paragraphs[1];
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].style, (RtfStyle{"Arial", 10, false, false, false, 0x0000FF}));
    EXPECT_EQ(second[1].text, " ohne");
    EXPECT_EQ(second[1].style, (RtfStyle{"Arial", 12}));
}

// What the editor saves as RTF it must read back unchanged.
TEST(RtfText, WrittenDocumentsReadBackUnchanged) {
    const RtfStyle plain{"Courier New", 12};
    const RtfStyle bold{"Arial", 10.5, true};
    const RtfStyle red{"Arial", 12, false, true, true, 0xFF0000};
    const RtfStyle odd{"Sch{r}\\ift; \xC3\xA4", 8, false, false, false, 0x123456};
    // The first document holds a four-byte UTF-8 character, an empty paragraph, braces, a
    // backslash, a tab, a control byte, and a font name full of RTF delimiters. The second is one
    // empty paragraph; the third is a run in the default style.
    const RtfDocument documents[] = {
        {{{{"Gr\xC3\xBC\xC3\x9F"
            "e \xE2\x82\xAC \xCE\xB1\xCE\xB2 \xF0\x9F\x98\x83",
            plain},
           {"fett", bold}},
          {},
          {{"rot {x} \\ a\tb", red}, {"\x01 ; ", odd}}}},
        {{{}}},
        {{{{" f\xC3\xBC\x6E\x66 ", {}}}}},
    };
    for (const RtfDocument& document : documents) {
        const std::string rtf = WriteRtf(document);
        // Every byte must be below 0x80, so the writer has to escape all non-ASCII text.
        for (unsigned char c : rtf)
            EXPECT_LT(c, 0x80) << "the file is plain ASCII";
        EXPECT_EQ(read(rtf), document) << rtf;
    }
}
