#pragma once
#include <numbers>

namespace quandril {

// Results in degrees: a radian value times this.
inline constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;

// An angle in degrees as radians, multiplied by pi first and then divided.
inline double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

} // namespace quandril
