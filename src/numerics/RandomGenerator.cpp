/*
 * Seeds the generator from the clock, keeping only the low 32 bits of the tick count.
 */
#include "numerics/RandomGenerator.h"

#include <chrono>

namespace quandril {

void RandomGenerator::seedFromClock() {
    auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    state_ = static_cast<std::uint32_t>(ticks);
}

} // namespace quandril
