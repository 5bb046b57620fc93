// Lines of the one-pixel pen and the frame of the picture are written straight
// into the pixels; they must give exactly the pixels the painter gives.
#include "raster/RasterCanvas.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace quandril;

namespace {

constexpr Colour Ink{10, 200, 30};
constexpr Pen ThinPen{1, Ink, PenStyle::Solid, PenMode::Copy};

// A white picture painted as the canvas sets up its painter.
class PainterPicture {
public:
    PainterPicture(int size, int penWidth, bool round) : image_(size, size, QImage::Format_RGB32) {
        image_.fill(Qt::white);
        painter_.begin(&image_);
        QPen pen(QColor(Ink.r, Ink.g, Ink.b));
        pen.setWidth(penWidth);
        pen.setCapStyle(round ? Qt::RoundCap : Qt::SquareCap);
        pen.setJoinStyle(round ? Qt::RoundJoin : Qt::MiterJoin);
        painter_.setPen(pen);
    }
    void line(PixelPoint a, PixelPoint b) {
        if (a.x == b.x && a.y == b.y)
            painter_.drawPoint(a.x, a.y);
        else
            painter_.drawLine(a.x, a.y, b.x, b.y);
    }
    QPainter& painter() { return painter_; }
    const QImage& image() {
        painter_.end();
        return image_;
    }

private:
    QImage image_;
    QPainter painter_;
};

// Lines in every direction and of every kind the walk meets: points, axis
// parallel lines, diagonals, steep and flat ones, ends on the last pixel and
// one pixel beyond the picture, and lines leaving it (left to the painter).
std::vector<PixelPoint> randomWalk(int size, int count, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> anywhere(-3, size + 2), step(-5, 5), kind(0, 3);
    std::vector<PixelPoint> points{{size / 2, size / 2}};
    for (int i = 1; i < count; ++i) {
        const PixelPoint last = points.back();
        switch (kind(rng)) {
        case 0:
            points.push_back({anywhere(rng), anywhere(rng)});
            break;
        case 1:
            points.push_back({last.x + step(rng), last.y + step(rng)});
            break;
        case 2:
            points.push_back(last);
            break;
        default: {
            const int d = step(rng);
            points.push_back({last.x + d, last.y + (kind(rng) % 2 ? d : -d)});
        }
        }
    }
    return points;
}

} // namespace

TEST(DirectPixels, SingleLinesMatchThePainter) {
    const int size = 61;
    const std::vector<PixelPoint> walk = randomWalk(size, 1500, 1);
    for (std::size_t i = 1; i < walk.size(); ++i) {
        RasterCanvas canvas(size);
        canvas.setPen(ThinPen);
        canvas.moveTo(walk[i - 1].x, walk[i - 1].y);
        canvas.lineTo(walk[i].x, walk[i].y);
        PainterPicture expected(size, 1, false);
        expected.line(walk[i - 1], walk[i]);
        ASSERT_TRUE(canvas.image() == expected.image())
            << walk[i - 1].x << "," << walk[i - 1].y << " -> " << walk[i].x << "," << walk[i].y;
    }
}

TEST(DirectPixels, PolylinesMatchThePainter) {
    for (int size : {16, 200, 1500}) {
        const std::vector<PixelPoint> walk = randomWalk(size, 3000, size);
        RasterCanvas canvas(size);
        canvas.setPen(ThinPen);
        canvas.polyline(walk);
        PainterPicture expected(size, 1, false);
        for (std::size_t i = 1; i < walk.size(); ++i)
            expected.line(walk[i - 1], walk[i]);
        EXPECT_TRUE(canvas.image() == expected.image()) << size;
    }
}

// The frame of every plot and of the axes, at the widths the screen's
// pixel ratios give it.
TEST(DirectPixels, PictureFrameMatchesThePainter) {
    for (int size : {16, 17, 255, 600, 601}) {
        for (double scale : {1.0, 1.25, 1.5, 2.0, 3.0}) {
            for (int width : {1, 3}) {
                RasterCanvas canvas(size, scale);
                canvas.setPen(Pen{width, Ink, PenStyle::Solid, PenMode::Copy});
                canvas.rectangle(size, size, 0, 0);
                const int dots = Dots(canvas, width);
                PainterPicture expected(size, dots, width > 1);
                expected.painter().drawRect(QRectF(0, 0, size - 1, size - 1));
                EXPECT_TRUE(canvas.image() == expected.image())
                    << size << " scale " << scale << " width " << width;
            }
        }
    }
}

// A copy of the picture taken before drawing keeps its pixels, and the
// canvas shows the lines drawn after it.
TEST(DirectPixels, CopiesOfThePictureStayAsTheyWere) {
    RasterCanvas canvas(40);
    canvas.setPen(ThinPen);
    canvas.moveTo(0, 0);
    canvas.lineTo(39, 39);
    const QImage before = canvas.image();
    canvas.moveTo(0, 39);
    canvas.lineTo(39, 0);
    canvas.rectangle(0, 0, 40, 40);
    EXPECT_EQ(before.pixel(0, 39), qRgb(255, 255, 255));
    EXPECT_EQ(before.pixel(20, 0), qRgb(255, 255, 255));
    EXPECT_EQ(canvas.pixel(0, 39), Ink);
    EXPECT_EQ(canvas.pixel(20, 0), Ink);
}
