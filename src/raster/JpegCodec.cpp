#include "raster/JpegCodec.h"

#include "script/AtomicFile.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>

#include <jerror.h>
#include <jpeglib.h>

namespace quandril {

namespace {

// libjpeg reports fatal errors through error_exit, which must not return:
// ours jumps back to the call that started the work.
struct ErrorManager {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void onError(j_common_ptr info) {
    auto* e = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, e->message);
    std::longjmp(e->jump, 1);
}

// Warnings stay quiet, except running out of data: a truncated file would
// otherwise decode "successfully" with a grey lower part.
void onMessage(j_common_ptr info, int level) {
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) onError(info);
}

void installErrorManager(ErrorManager& e) {
    jpeg_std_error(&e.mgr);
    e.mgr.error_exit = onError;
    e.mgr.emit_message = onMessage;
    e.message[0] = '\0';
}

// How the decoded samples of one pixel become 0xRRGGBB.
std::uint32_t rgbPixel(const JSAMPLE* p, bool) {
    return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
}
std::uint32_t greyPixel(const JSAMPLE* p, bool) {
    return std::uint32_t{p[0]} * 0x010101u;
}
// Ink amounts; files with an Adobe marker (print workflows) store them
// inverted, so a sample is the light that is left.
std::uint32_t cmykPixel(const JSAMPLE* p, bool adobe) {
    auto light = [&](int i) { return std::uint32_t(adobe ? p[i] : 255 - p[i]); };
    auto channel = [&](int i) { return (light(i) * light(3) + 127) / 255; };
    return (channel(0) << 16) | (channel(1) << 8) | channel(2);
}

using PixelReader = std::uint32_t (*)(const JSAMPLE*, bool adobe);

// The colour spaces read: what libjpeg hands out for each and how a pixel is read.
struct ColourSpace {
    J_COLOR_SPACE stored;
    J_COLOR_SPACE output;
    int samples;
    PixelReader read;
};
constexpr ColourSpace ColourSpaces[] = {
    {JCS_YCbCr, JCS_RGB, 3, rgbPixel},
    {JCS_RGB, JCS_RGB, 3, rgbPixel},
    {JCS_GRAYSCALE, JCS_GRAYSCALE, 1, greyPixel},
    {JCS_CMYK, JCS_CMYK, 4, cmykPixel},
    {JCS_YCCK, JCS_CMYK, 4, cmykPixel},
};

const ColourSpace* colourSpaceOf(J_COLOR_SPACE stored) {
    for (const auto& space : ColourSpaces)
        if (space.stored == stored) return &space;
    return nullptr;
}

// Huffman coding spends at least one bit on every block of every component:
// data shorter than that cannot hold the picture its header claims, and is
// refused before the pixels take any memory.
bool dataCanHoldPicture(const jpeg_decompress_struct& info, std::size_t size) {
    if (info.arith_code) return true;
    unsigned long long blocks = 0;
    for (int c = 0; c < info.num_components; ++c)
        blocks += static_cast<unsigned long long>(info.comp_info[c].width_in_blocks) *
                  info.comp_info[c].height_in_blocks;
    return blocks <= static_cast<unsigned long long>(size) * 8;
}

// Why the picture the header describes is not read; null when it is.
const char* refusalOf(const jpeg_decompress_struct& info, std::size_t size) {
    const long long w = info.image_width, h = info.image_height;
    if (w <= 0 || h <= 0 || w > MaxJpegSide || h > MaxJpegSide || w * h > MaxJpegPixels)
        return "picture too large";
    if (!colourSpaceOf(info.jpeg_color_space)) return "unsupported colour space";
    if (!dataCanHoldPicture(info, size)) return "premature end of JPEG data";
    return nullptr;
}

// The work between setjmp and the end keeps no objects of its own that a
// jump would skip: the pixels and the row go into storage owned by the caller.
bool decodeInto(const unsigned char* data, std::size_t size, Picture& out,
                std::vector<JSAMPLE>& rowBuffer, std::string& error) {
    jpeg_decompress_struct info{};
    ErrorManager err;
    info.err = &err.mgr;
    installErrorManager(err);
    if (setjmp(err.jump)) {
        error = err.message[0] ? err.message : "JPEG error";
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    const char* refusal =
        jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK ? "no JPEG picture" : refusalOf(info, size);
    if (refusal) {
        error = refusal;
        jpeg_destroy_decompress(&info);
        return false;
    }
    const ColourSpace& space = *colourSpaceOf(info.jpeg_color_space);
    const bool adobe = info.saw_Adobe_marker;
    info.out_color_space = space.output;
    const std::size_t w = info.image_width, h = info.image_height;
    try {
        out.pixels.resize(w * h);
        rowBuffer.resize(w * static_cast<std::size_t>(space.samples));
    } catch (const std::bad_alloc&) {
        error = "out of memory";
        jpeg_destroy_decompress(&info);
        return false;
    }
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    jpeg_start_decompress(&info);
    JSAMPROW row = rowBuffer.data();
    while (info.output_scanline < info.output_height) {
        const auto y = info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
        std::uint32_t* target = &out.pixels[y * w];
        for (std::size_t x = 0; x < w; ++x)
            target[x] = space.read(row + space.samples * x, adobe);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

bool encodeInto(const Picture& picture, int quality, unsigned char** buffer, unsigned long* size,
                std::vector<JSAMPLE>& rowBuffer, std::string& error) {
    jpeg_compress_struct info{};
    ErrorManager err;
    info.err = &err.mgr;
    installErrorManager(err);
    if (setjmp(err.jump)) {
        error = err.message[0] ? err.message : "JPEG error";
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = static_cast<JDIMENSION>(picture.width);
    info.image_height = static_cast<JDIMENSION>(picture.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // Full colour resolution: thin coloured lines stay sharp.
    for (int c = 0; c < info.num_components; ++c)
        info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);
    JSAMPROW row = rowBuffer.data();
    while (info.next_scanline < info.image_height) {
        const std::uint32_t* source =
            &picture.pixels[static_cast<std::size_t>(info.next_scanline) * picture.width];
        for (int x = 0; x < picture.width; ++x) {
            row[3 * x] = static_cast<JSAMPLE>(source[x] >> 16);
            row[3 * x + 1] = static_cast<JSAMPLE>(source[x] >> 8);
            row[3 * x + 2] = static_cast<JSAMPLE>(source[x]);
        }
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

std::optional<Picture> DecodeJpeg(const unsigned char* data, std::size_t size, std::string& error) {
    if (!data || size < 4 || data[0] != 0xFF || data[1] != 0xD8) {
        error = "no JPEG picture";
        return std::nullopt;
    }
    Picture picture;
    std::vector<JSAMPLE> row;
    if (!decodeInto(data, size, picture, row, error)) return std::nullopt;
    return picture;
}

std::optional<Picture> LoadJpegFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    const std::streamoff length = in.tellg();
    if (length < 0 || length > MaxJpegFileBytes) {
        error = "file too large";
        return std::nullopt;
    }
    std::vector<unsigned char> data(static_cast<std::size_t>(length));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(data.data()), length)) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    return DecodeJpeg(data.data(), data.size(), error);
}

bool EncodeJpeg(const Picture& picture, int quality, std::vector<unsigned char>& out,
                std::string& error) {
    if (picture.empty() ||
        picture.pixels.size() < static_cast<std::size_t>(picture.width) * picture.height ||
        picture.width > 65500 || picture.height > 65500) {
        error = "no picture to encode";
        return false;
    }
    std::vector<JSAMPLE> row(static_cast<std::size_t>(picture.width) * 3);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool ok = encodeInto(picture, std::clamp(quality, 1, 100), &buffer, &size, row, error);
    const std::unique_ptr<unsigned char, void (*)(void*)> owned(buffer, std::free);
    if (ok) out.assign(buffer, buffer + size);
    return ok;
}

bool SaveJpegFile(const Picture& picture, const std::string& path, std::string& error,
                  int quality) {
    std::vector<unsigned char> data;
    if (!EncodeJpeg(picture, quality, data, error)) return false;
    return WriteFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), error);
}

} // namespace quandril
