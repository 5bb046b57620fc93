#pragma once
#include "script/ArgumentReaders.h"

#include <string>
#include <vector>

namespace quandril {

class Interpreter;

// Which text variables a formula argument may name.
enum class Funtex { Both, OnlyFirst, OnlySecond };

// The formula an argument item stands for: the item itself, or the formula
// held in funtex1 / funtex2 when the item is exactly that name (any case).
std::string FormulaArgument(Interpreter& in, const std::string& item,
                            Funtex allowed = Funtex::Both);

// The items first .. last-1 read as numbers (count 0 if one is not a number
// or an item is missing).
ValueList NumberItems(const Interpreter& in, const std::vector<std::string>& items,
                      std::size_t first, std::size_t last);

} // namespace quandril
