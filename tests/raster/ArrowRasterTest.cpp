#include "core/TestSupport.h"
#include "raster/RasterCanvas.h"

#include <gtest/gtest.h>

using namespace quandril;

namespace {

// An interpreter painting on a real picture.
struct RasterSession {
    explicit RasterSession(std::vector<std::string> lines) : text(std::move(lines)) {}
    void f1(int i) {
        text.setCaret(i, 0);
        in.ExecuteF1(i);
    }

    VectorTextBuffer text;
    test::FakeHost host;
    RasterCanvas canvas{600};
    Interpreter in{text, host, canvas};
};

} // namespace

TEST(ArrowRaster, DrawingTheSameArrowAgainRestoresThePicture) {
    RasterSession s({"KOR(10,1)", "A(-3,-2)", "B(6,4)", "PFL(A,B,2,2)", "PFL(A,B,2,2)"});
    for (int i = 0; i < 3; ++i)
        s.f1(i);
    const Picture before = s.canvas.snapshot();

    s.f1(3);
    // On white the inverting pen shows its own colour: the middle of the shaft is red.
    EXPECT_EQ(s.canvas.pixel(345, 270), colours::Red);
    EXPECT_NE(s.canvas.snapshot().pixels, before.pixels);

    s.f1(4);
    const Picture after = s.canvas.snapshot();
    EXPECT_EQ(after.pixels, before.pixels);
    EXPECT_EQ(s.canvas.pen().mode, PenMode::Copy);
}
