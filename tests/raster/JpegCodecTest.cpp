/*
 * Tests the JPEG codec and the picture writer on pictures held as packed 0xRRGGBB words. Data
 * comes from EncodeJpeg or straight from libjpeg with settings the codec does not write
 * (progressive, grey, CMYK, YCCK), is decoded with DecodeJpeg and compared channel by channel
 * within a tolerance. Truncated, garbled and oversized data must give no picture and a non-empty
 * error. The file functions are checked for round trips, the system's error text, keeping an
 * existing target and picking the format from the extension.
 */
#include "raster/JpegCodec.h"
#include "raster/PictureFile.h"
#include "raster/RasterCanvas.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <jpeglib.h>

using namespace quandril;

namespace {

// Blocks of strong colours with a grey ramp: what the graphics window holds.
Picture testPicture(int w, int h) {
    // The index y * w + x is computed in size_t, so large sides cannot overflow int.
    Picture p{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h)};
    const std::uint32_t colours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0xFFFF00};
    // Top half: strips 16 pixels wide cycling through the six colours. Bottom half: a grey ramp, x
    // * 255 / w copied into all three channels by multiplying with 0x010101; for w = 97 and x = 48
    // that is 126 in each channel.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.pixels[static_cast<std::size_t>(y) * w + x] =
                y < h / 2 ? colours[(x / 16) % 6] : (x * 255 / w) * 0x010101u;
    return p;
}

// Expects pictures of equal size; compares only the three low bytes of each pixel and returns the
// largest channel difference found.
int largestDifference(const Picture& a, const Picture& b) {
    int worst = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        for (int shift : {0, 8, 16}) {
            const int d = static_cast<int>((a.pixels[i] >> shift) & 0xFF) -
                          static_cast<int>((b.pixels[i] >> shift) & 0xFF);
            worst = std::max(worst, std::abs(d));
        }
    return worst;
}

// JPEG data written by libjpeg with settings the codec does not write itself.
// Every pixel gets the samples given (by default a reddish colour); print
// workflows store CMYK with an Adobe marker and the inks inverted.
enum class Kind { Progressive, Grey, Cmyk, Ycck };
// Samples repeat across each row. By default each component whose index is a multiple of 3 gets
// 200 and the others 40: RGB gives 200, 40, 40, grey gives 200, four inks give 200, 40, 40, 200.
std::vector<unsigned char> foreignJpeg(Kind kind, int w = 32, int h = 16,
                                       std::vector<JSAMPLE> samples = {}, bool adobe = true) {
    jpeg_compress_struct info{};
    jpeg_error_mgr err{};
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg fills a buffer it allocates itself; it is copied into the vector and released with
    // free before returning.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    const bool fourInks = kind == Kind::Cmyk || kind == Kind::Ycck;
    info.input_components = kind == Kind::Grey ? 1 : fourInks ? 4 : 3;
    info.in_color_space = kind == Kind::Grey ? JCS_GRAYSCALE : fourInks ? JCS_CMYK : JCS_RGB;
    // jpeg_set_defaults picks the JPEG colour space from in_color_space, so the input settings
    // must come first and the YCCK override after.
    jpeg_set_defaults(&info);
    if (kind == Kind::Ycck) jpeg_set_colorspace(&info, JCS_YCCK);
    // Set after jpeg_set_colorspace, which turns the Adobe marker on for CMYK and YCCK, so the
    // non-Adobe case can switch it off.
    info.write_Adobe_marker = adobe;
    jpeg_set_quality(&info, 95, TRUE);
    if (kind == Kind::Progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    if (samples.empty())
        for (int i = 0; i < info.input_components; ++i)
            samples.push_back(static_cast<JSAMPLE>(i % 3 == 0 ? 200 : 40));
    std::vector<JSAMPLE> row(static_cast<std::size_t>(w) * info.input_components);
    for (std::size_t i = 0; i < row.size(); ++i)
        row[i] = samples[i % samples.size()];
    // The same row is written for every scanline, so the whole picture has one colour.
    JSAMPROW rows[1] = {row.data()};
    while (info.next_scanline < info.image_height)
        jpeg_write_scanlines(&info, rows, 1);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<unsigned char> out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

// The colour channels of a pixel.
std::array<int, 3> channels(std::uint32_t p) {
    // Red, green, blue, in that order, from a 0xRRGGBB word.
    return {static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF),
            static_cast<int>(p & 0xFF)};
}

std::vector<unsigned char> encoded(const Picture& p) {
    std::vector<unsigned char> data;
    std::string error;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void.
    EXPECT_TRUE(EncodeJpeg(p, 100, data, error)) << error;
    return data;
}

std::filesystem::path tempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("quandril-jpeg-" + name);
}

} // namespace

// Neither side is a multiple of 8, the JPEG block size, so partial blocks at the edges are decoded
// too.
TEST(JpegCodec, RoundTripKeepsSizeAndColours) {
    const Picture original = testPicture(97, 61);
    const auto data = encoded(original);
    std::string error;
    const auto decoded = DecodeJpeg(data.data(), data.size(), error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->width, 97);
    EXPECT_EQ(decoded->height, 61);
    EXPECT_LE(largestDifference(original, *decoded), 8) << "quality 100, full colour resolution";

    const auto path = tempFile("roundtrip.jpg");
    ASSERT_TRUE(SaveJpegFile(original, path.string(), error)) << error;
    const auto loaded = LoadJpegFile(path.string(), error);
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded) << error;
    // Saving and loading a file gives exactly the pixels that decoding from memory gives.
    EXPECT_EQ(loaded->pixels, decoded->pixels);
}

TEST(JpegCodec, ReadsProgressiveAndGreyPictures) {
    for (Kind kind : {Kind::Progressive, Kind::Grey}) {
        const auto data = foreignJpeg(kind);
        std::string error;
        const auto decoded = DecodeJpeg(data.data(), data.size(), error);
        ASSERT_TRUE(decoded) << error;
        EXPECT_EQ(decoded->width, 32);
        EXPECT_EQ(decoded->height, 16);
        const std::uint32_t p = decoded->pixels[0];
        if (kind == Kind::Grey)
            EXPECT_EQ((p >> 16) & 0xFF, p & 0xFF) << "grey stays grey";
        else
            EXPECT_GT((p >> 16) & 0xFF, (p >> 8) & 0xFF) << "red over green";
    }
}

TEST(JpegCodec, RefusesMalformedPictures) {
    const auto good = encoded(testPicture(64, 64));
    // The first half of a valid stream, cut off mid-data.
    auto truncated = std::vector<unsigned char>(good.begin(), good.begin() + good.size() / 2);
    std::vector<unsigned char> garbage(500);
    // A fixed byte pattern with no JPEG structure.
    for (std::size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<unsigned char>(i * 37 + 11);
    auto garbageBehindMarker = garbage;
    // The same bytes behind a start marker, so the decoder gets past its first check before
    // failing.
    garbageBehindMarker[0] = 0xFF;
    garbageBehindMarker[1] = 0xD8;
    // The frame header with 60000 x 60000 pixels.
    auto huge = good;
    // Finds the first frame header; the height and width follow at offsets 5..8, and the i + 9
    // bound keeps those four bytes in range.
    for (std::size_t i = 0; i + 9 < huge.size(); ++i)
        if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {
            huge[i + 5] = huge[i + 7] = 0xEA;
            huge[i + 6] = huge[i + 8] = 0x60;
            break;
        }
    // The test expects a width of 20001 to be refused even though the data is complete.
    auto longStrip = foreignJpeg(Kind::Progressive, 20001, 1);

    struct Case {
        const char* name;
        std::vector<unsigned char> data;
    };
    for (const Case& c : std::vector<Case>{{"truncated", truncated},
                                           {"garbage", garbage},
                                           {"garbage behind a start marker", garbageBehindMarker},
                                           {"huge", huge},
                                           {"side beyond the limit", longStrip},
                                           {"empty", {}}}) {
        std::string error;
        // Every case must return no picture and leave a reason.
        EXPECT_FALSE(DecodeJpeg(c.data.data(), c.data.size(), error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

// Without the Adobe marker the samples are ink amounts: full cyan and magenta with no yellow or
// black gives blue. With it, 255, 255, 255, 128 leaves half the light and gives grey 128.
TEST(JpegCodec, ConvertsCmykAndYcckToColour) {
    struct Case {
        const char* name;
        Kind kind;
        bool adobe;
        std::vector<JSAMPLE> inks;
        std::array<int, 3> colour;
    };
    // Adobe files store the light that is left: C = 0, M = Y = 255 (full
    // ink), K = 0 is stored as 255, 0, 0, 255 and shows red.
    const std::vector<Case> cases = {
        {"adobe cmyk red", Kind::Cmyk, true, {255, 0, 0, 255}, {255, 0, 0}},
        {"adobe ycck red", Kind::Ycck, true, {255, 0, 0, 255}, {255, 0, 0}},
        {"adobe cmyk half black", Kind::Cmyk, true, {255, 255, 255, 128}, {128, 128, 128}},
        {"plain cmyk blue", Kind::Cmyk, false, {255, 255, 0, 0}, {0, 0, 255}},
    };
    for (const auto& c : cases) {
        const auto data = foreignJpeg(c.kind, 16, 16, c.inks, c.adobe);
        std::string error;
        const auto decoded = DecodeJpeg(data.data(), data.size(), error);
        ASSERT_TRUE(decoded) << c.name << ": " << error;
        // The centre pixel of the 16 by 16 picture, away from any edge effects, checked within 8
        // per channel.
        const auto got = channels(decoded->pixels[8 * 16 + 8]);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(got[i], c.colour[i], 8) << c.name << " channel " << i;
    }
}

TEST(JpegCodec, RefusesAHeaderLargerThanItsDataBeforeTakingMemory) {
    // 20000 x 5000 pixels claimed by a file of a few hundred bytes: its
    // data ends long before the picture could.
    auto data = foreignJpeg(Kind::Grey, 16, 16);
    for (std::size_t i = 0; i + 9 < data.size(); ++i)
        if (data[i] == 0xFF && data[i + 1] == 0xC0) {
            // Height 5000 at offsets 5..6 and width 20000 at 7..8, high byte first.
            data[i + 5] = 5000 >> 8, data[i + 6] = 5000 & 0xFF;
            data[i + 7] = 20000 >> 8, data[i + 8] = 20000 & 0xFF;
            break;
        }
    std::string error;
    EXPECT_FALSE(DecodeJpeg(data.data(), data.size(), error));
    EXPECT_EQ(error, "premature end of JPEG data");
}

TEST(JpegCodec, FailedWriteKeepsTheOldFileAndSaysWhy) {
    std::string error;
    // Every write to /dev/full fails with "no space", and the error carries the system's text.
    EXPECT_FALSE(SaveJpegFile(testPicture(8, 8), "/dev/full", error));
    EXPECT_EQ(error, "No space left on device");
    // A target that cannot be replaced: the old content stays.
    const auto folder = tempFile("folder.jpg");
    // A directory at the target path cannot be replaced by the file; the save must fail and leave
    // it a directory.
    std::filesystem::create_directories(folder);
    EXPECT_FALSE(SaveJpegFile(testPicture(8, 8), folder.string(), error));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    std::filesystem::remove(folder);
    RasterCanvas canvas(40);
    // writePicture reports the same system text as SaveJpegFile.
    EXPECT_FALSE(writePicture(canvas.image(), "/dev/full", error));
    EXPECT_EQ(error, "No space left on device");
}

TEST(JpegCodec, FileErrorsAreFailures) {
    std::string error;
    // A missing file, a folder that does not exist and an empty picture are each refused.
    EXPECT_FALSE(LoadJpegFile(tempFile("missing.jpg").string(), error));
    EXPECT_FALSE(SaveJpegFile(testPicture(8, 8), "/nonexistent-folder/pic1.jpg", error));
    EXPECT_FALSE(SaveJpegFile(Picture{}, tempFile("empty.jpg").string(), error));
}

TEST(PictureFile, WritesJpegOrPngByExtension) {
    RasterCanvas canvas(40);
    struct Case {
        const char* name;
        std::vector<unsigned char> magic;
    };
    // The extension is matched regardless of case; the expected bytes are the JPEG start marker
    // and the start of the PNG signature.
    for (const Case& c : std::vector<Case>{{"pic1.jpg", {0xFF, 0xD8}},
                                           {"pic2.JPEG", {0xFF, 0xD8}},
                                           {"pic3.png", {0x89, 'P', 'N', 'G'}}}) {
        const auto path = tempFile(c.name);
        std::string error;
        ASSERT_TRUE(writePicture(canvas.image(), path.string(), error)) << c.name << error;
        std::ifstream in(path, std::ios::binary);
        const std::vector<unsigned char> head(std::istreambuf_iterator<char>(in), {});
        std::filesystem::remove(path);
        // Keeps std::equal from reading past the end of a file shorter than the signature.
        ASSERT_GE(head.size(), c.magic.size());
        EXPECT_TRUE(std::equal(c.magic.begin(), c.magic.end(), head.begin())) << c.name;
    }
}
