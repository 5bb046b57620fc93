// Whatever the RTF reader makes of any bytes, the writer must write so that
// the reader reads the same document back: saving never changes the text.
#include "script/RtfText.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto document = quandril::ReadRtf(bytes, error);
    if (!document) return 0;
    const auto again = quandril::ReadRtf(quandril::WriteRtf(*document), error);
    if (!again || !(*again == *document)) std::abort();
    return 0;
}
