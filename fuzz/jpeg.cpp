// Any bytes through the JPEG decoder: a failure with a reason or a picture
// within the limits, never a crash.
#include "raster/JpegCodec.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto picture = quandril::DecodeJpeg(data, size, error);
    if (picture) {
        const auto expected = static_cast<std::size_t>(picture->width) * picture->height;
        if (picture->width <= 0 || picture->height <= 0 || picture->pixels.size() != expected)
            std::abort();
    } else if (error.empty()) {
        std::abort();
    }
    return 0;
}
