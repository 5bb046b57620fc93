#pragma once
#include "graphics/Canvas.h"

#include <array>

namespace quandril {

// The colour numbers that PEN, PFA, FIL and the drawing commands share;
// -1 means "none" and is handled by each command itself.
inline constexpr int NoColourNumber = -1;
inline constexpr std::array<Colour, 9> ColourTable = {
    colours::White,      colours::Black,      colours::Red,        colours::Green, colours::Blue,
    Colour{255, 255, 0}, Colour{255, 0, 255}, Colour{0, 255, 255}, colours::White,
};

inline bool isColourNumber(long long n) {
    return n >= 0 && n < static_cast<long long>(ColourTable.size());
}

} // namespace quandril
