#include "editor/PrintPages.h"

#include <gtest/gtest.h>

using namespace quandril::editor;

TEST(PrintPages, EditorTextSplitsAtThePageSeparator) {
    using Pages = std::vector<std::string>;
    EXPECT_EQ(SplitEditorPages("begin\nend."), Pages{"begin\nend."});
    EXPECT_EQ(SplitEditorPages("a\n\xC2\xB6\nb\n\xC2\xB6\n"), (Pages{"a\n", "b\n", ""}));
    // A pilcrow inside a line is text.
    EXPECT_EQ(SplitEditorPages("x \xC2\xB6 y\n"), Pages{"x \xC2\xB6 y\n"});
    EXPECT_EQ(SplitEditorPages(""), Pages{""});
}

TEST(PrintPages, HelpLinesWithADotEndAPage) {
    using Pages = std::vector<std::vector<std::string>>;
    EXPECT_EQ(SplitHelpPages("Hilfe\nKOR(h,r)\n.\nFUN(f)\n. Ende\n"),
              (Pages{{"Hilfe", "KOR(h,r)"}, {"FUN(f)"}}));
    // Dot lines in a row and at the start print no empty pages.
    EXPECT_EQ(SplitHelpPages(".\n.\na\n.\n.\nb"), (Pages{{"a"}, {"b"}}));
    EXPECT_EQ(SplitHelpPages(""), Pages{{}});
}
