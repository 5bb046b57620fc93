#pragma once
#include "graphics/Canvas.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quandril {

// Pictures larger than this are refused before any pixel memory is taken.
inline constexpr int MaxJpegSide = 20000;
inline constexpr long long MaxJpegPixels = 100'000'000;
// Files larger than this cannot hold a picture within the limits above.
inline constexpr long long MaxJpegFileBytes = 512LL * 1024 * 1024;

// JPEG through libjpeg directly. Every libjpeg failure comes back as a
// failure with a reason; nothing exits, nothing crashes. Decoding reads
// baseline and progressive files in colour, grey, CMYK or YCCK (converted to
// colour); other colour spaces, truncated data and pictures beyond the limits
// are refused.
std::optional<Picture> DecodeJpeg(const unsigned char* data, std::size_t size, std::string& error);
std::optional<Picture> LoadJpegFile(const std::string& path, std::string& error);

// Encodes with the given quality (1..100) and full colour resolution.
bool EncodeJpeg(const Picture& picture, int quality, std::vector<unsigned char>& out,
                std::string& error);
// Writes the file whole or not at all (the old file stays on failure).
bool SaveJpegFile(const Picture& picture, const std::string& path, std::string& error,
                  int quality = 100);

} // namespace quandril
