/*
 * Checks the editor font size chosen from screen height and density. It also checks
 * MeasureScreen's picture size, standard font, bold switch, large-screen flag and a4Blanks for
 * sample screens.
 */
#include "app/WindowMetrics.h"

#include <gtest/gtest.h>

using namespace quandril;

TEST(WindowMetrics, EditorFontSizeByScreenHeightAndDensity) {
    struct Case {
        int height;
        double dpi;
        int size;
    };
    // At the same height a denser screen gives a smaller size: 700 px gives 11 at 96 dpi but 9 at
    // 120 dpi. Above 1024 px at 96 dpi, the size rises to 14.
    for (const Case& c :
         {Case{700, 96, 11}, Case{700, 120, 9}, Case{768, 96, 12}, Case{768, 120, 10},
          Case{769, 96, 12}, Case{1024, 144, 12}, Case{1025, 96, 14}, Case{1080, 120, 12}})
        EXPECT_EQ(EditorFontSize(c.height, c.dpi), c.size) << c.height << " " << c.dpi;
}

TEST(WindowMetrics, PictureAndGraphicsFontFollowTheScreen) {
    const WindowMetrics full = MeasureScreen(1080, 96, 1);
    EXPECT_EQ(full.pixelSize, 724);
    EXPECT_EQ(full.standardFontSize, 12);
    EXPECT_FALSE(full.boldSwitch);
    EXPECT_TRUE(full.largeScreen);

    // A dense screen keeps the picture sharp with one picture pixel per device pixel.
    const WindowMetrics dense = MeasureScreen(1080, 96, 2);
    EXPECT_EQ(dense.pixelSize, 1447);

    const WindowMetrics small = MeasureScreen(768, 120, 1);
    EXPECT_EQ(small.standardFontSize, 10);
    EXPECT_TRUE(small.boldSwitch);
    EXPECT_FALSE(small.largeScreen);
    EXPECT_EQ(small.a4Blanks, 132);
    EXPECT_EQ(MeasureScreen(1024, 144, 1).a4Blanks, 116);
    EXPECT_EQ(MeasureScreen(1024, 96, 1).a4Blanks, 164);
}
