#pragma once
#include "numerics/DataLists.h"

#include <string>
#include <string_view>

namespace quandril {

// The file text WXY writes: one line "x;y" per element 0..count, CR LF ended,
// every number by FormatNumber with `decimals`. The count comes from element
// 0 and is kept within the lists; a negative count writes nothing.
std::string DataListText(const DataLists& lists, int decimals);

// Reads a data-list file text into the lists as RXY does: line i fills
// element i, at most Size lines; a field that is no plain number reads as 0.
// Elements after the last line keep their values. Returns the lines read.
int ReadDataListText(std::string_view fileText, DataLists& lists);

} // namespace quandril
