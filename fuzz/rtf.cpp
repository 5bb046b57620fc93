// Any bytes through the RTF reader that opens .rtf scripts.
#include "script/RtfText.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (quandril::isRtf(bytes)) (void)quandril::RtfToPlainText(bytes);
    return 0;
}
