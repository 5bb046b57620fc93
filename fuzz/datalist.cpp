// Any file text through the data-list reader of RXY, and what it read back
// through the writer of WXY: the reader stays inside the lists and leaves only
// finite values, which the writer can always format.
#include "numerics/DataListFile.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quandril;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    DataLists lists;
    const int lines = ReadDataListText(text, lists);
    if (lines < 0 || lines > DataLists::Size) std::abort();
    for (int i = 0; i < DataLists::Size; ++i)
        if (!std::isfinite(lists.x[i]) || !std::isfinite(lists.y[i])) std::abort();
    DataLists again;
    ReadDataListText(DataListText(lists, 14), again);
    return 0;
}
