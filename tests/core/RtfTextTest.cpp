#include "script/RtfText.h"

#include <gtest/gtest.h>

using namespace quandril;

TEST(RtfText, PlainTextOfTheDocument) {
    const std::pair<std::string, std::string> cases[] = {
        {"{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Courier New;}}\r\n"
         "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
         "\\viewkind4\\uc1\\pard\\f0\\fs20 begin\\par\r\nKOR(10,1)\\par\r\n}",
         "begin\nKOR(10,1)\n"},
        {"{\\rtf1 Gr\\'fc\\'dfe \\'80\\par}", "Gr\xC3\xBC\xC3\x9F"
                                              "e \xE2\x82\xAC\n"},
        {"{\\rtf1\\uc1 A\\u8364?B\\u-4064?\\par}", "A\xE2\x82\xAC"
                                                   "B\xEF\x80\xA0\n"},
        {"{\\rtf1\\uc2 \\u8364\\'80\\'80x}", "\xE2\x82\xAC"
                                             "x"},
        {"{\\rtf1 a\\tab b\\line c\\\\d\\{e\\}}", "a\tb\nc\\d{e}"},
        {"{\\rtf1 {\\*\\generator Msftedit;}{\\info{\\author x}}sichtbar}", "sichtbar"},
        {"{\\rtf1 {\\b fett} normal}", "fett normal"},
        // Broken documents end without harm.
        {"{\\rtf1 offen\\", "offen"},
        {"{\\rtf1 a\\'4", "a"},
        {"{\\rtf1 }}} b", " b"},
        {"{\\rtf1 \\u99999999999999999999?x}", "x"},
    };
    for (const auto& [rtf, text] : cases)
        EXPECT_EQ(RtfToPlainText(rtf), text) << rtf;
    EXPECT_TRUE(isRtf("{\\rtf1 x}"));
    EXPECT_FALSE(isRtf("begin"));
}
