// The raster canvas's own flood fill, the curve and frame of a plot, and the
// JPEG codec on full pictures.
#include "raster/JpegCodec.h"
#include "raster/RasterCanvas.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace quandril;

namespace {

// Walls of a comb the fill must snake through, on a white picture.
void drawComb(RasterCanvas& c) {
    const int side = c.width();
    c.setPen(Pen{1, colours::Black, PenStyle::Solid, PenMode::Copy});
    for (int x = 50; x < side; x += 50) {
        const bool fromTop = (x / 50) % 2 != 0;
        c.moveTo(x, fromTop ? 0 : 10);
        c.lineTo(x, fromTop ? side - 11 : side - 1);
    }
}

void BM_FloodFill(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        RasterCanvas c(side);
        drawComb(c);
        c.setBrush(true, colours::Blue);
        state.ResumeTiming();
        c.floodFill(side / 2 + 25, side / 2, colours::Black);
        benchmark::DoNotOptimize(c.pixel(0, 0));
    }
}
BENCHMARK(BM_FloodFill)->Arg(600)->Arg(1200)->Unit(benchmark::kMillisecond);

// A wavy curve through every column, drawn as a plot draws it: one polyline
// of the one-pixel pen, then the frame with the three-pixel pen.
void BM_PlotCurveAndFrame(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    RasterCanvas c(side);
    std::vector<PixelPoint> curve;
    for (int x = 0; x <= side; ++x)
        curve.push_back({x, static_cast<int>(side / 2 + side / 3 * std::sin(x * 0.02))});
    for (auto _ : state) {
        c.setPen(Pen{1, colours::Black, PenStyle::Solid, PenMode::Copy});
        c.polyline(curve);
        c.setPen(Pen{3, colours::Blue, PenStyle::Solid, PenMode::Copy});
        c.rectangle(0, 0, side, side);
        benchmark::DoNotOptimize(c.pixel(0, 0));
    }
}
BENCHMARK(BM_PlotCurveAndFrame)->Arg(600)->Arg(1200)->Unit(benchmark::kMicrosecond);

void BM_JpegEncodeDecode(benchmark::State& state) {
    RasterCanvas c(static_cast<int>(state.range(0)));
    drawComb(c);
    const Picture picture = c.snapshot();
    std::string error;
    for (auto _ : state) {
        std::vector<unsigned char> data;
        EncodeJpeg(picture, 100, data, error);
        benchmark::DoNotOptimize(DecodeJpeg(data.data(), data.size(), error));
    }
}
BENCHMARK(BM_JpegEncodeDecode)->Arg(600)->Arg(1200)->Unit(benchmark::kMillisecond);

} // namespace
