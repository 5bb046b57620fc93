// Any bytes through the RTF reader that opens .rtf scripts and documents.
#include "script/RtfText.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    (void)quandril::ReadRtf(bytes, error);
    return 0;
}
