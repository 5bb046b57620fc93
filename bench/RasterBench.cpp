// The raster canvas's own flood fill and the JPEG codec on full pictures.
#include "raster/JpegCodec.h"
#include "raster/RasterCanvas.h"

#include <benchmark/benchmark.h>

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
