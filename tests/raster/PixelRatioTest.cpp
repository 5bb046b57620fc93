// A picture drawn with twice the pixels at scale 2 looks like the one at
// scale 1: texts and point marks grow with the picture, not only lines.
#include "graphics/GraphicsWindow.h"
#include "raster/RasterCanvas.h"
#include "script/Interpreter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

using namespace quandril;

namespace {

struct Extent {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

struct ScaledDrawing {
    ScaledDrawing(int size, double scale) : canvas(size, scale) {
        text.setCaret(0, 0);
        in.RunScript();
    }
    // The bounding box of the non-white pixels in the square from the world
    // point's pixel reaching `reach` standard pixels left/up and
    // 3 * reach right/down, where a mark's letter and a text go.
    Extent inkNear(double x, double y, int reach) {
        const PixelPoint p = WorldToPixel(in, x, y);
        const int r = Dots(canvas, reach);
        Extent e;
        for (int py = p.y - r; py <= p.y + 3 * r; ++py)
            for (int px = p.x - r; px <= p.x + 3 * r; ++px) {
                if (canvas.pixel(px, py) == colours::White) continue;
                e.left = std::min(e.left, px);
                e.right = std::max(e.right, px);
                e.top = std::min(e.top, py);
                e.bottom = std::max(e.bottom, py);
            }
        return e;
    }

    VectorTextBuffer text{{"begin", "KOR(10,0)", "A(2,3)", "TXT(-6,-4,hallo)", "end."}};
    Host host;
    RasterCanvas canvas;
    Interpreter in{text, host, canvas};
};

void expectTwice(const Extent& once, const Extent& twice) {
    EXPECT_NEAR(twice.width(), 2 * once.width(), 2);
    EXPECT_NEAR(twice.height(), 2 * once.height(), 2);
}

} // namespace

TEST(PixelRatio, MarksAndTextsGrowWithTheScale) {
    ScaledDrawing once(300, 1);
    ScaledDrawing twice(600, 2);

    const Extent markOnce = once.inkNear(2, 3, 10);
    ASSERT_GT(markOnce.width(), 10) << "the cross and its letter";
    expectTwice(markOnce, twice.inkNear(2, 3, 10));

    const Extent textOnce = once.inkNear(-6, -4, 20);
    ASSERT_GT(textOnce.width(), 20) << "the text";
    expectTwice(textOnce, twice.inkNear(-6, -4, 20));
}
