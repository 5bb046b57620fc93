#pragma once
#include <cstdint>

namespace quandril {

// The linear congruential generator of ZUF and the zufun statements.
class RandomGenerator {
public:
    // Seeds from the low 32 bits of a high-resolution clock.
    void seedFromClock();
    void seed(std::uint32_t state) { state_ = state; }
    // 0..n-1: upper 32 bits of state * n after the step.
    std::uint32_t draw(std::uint32_t n) {
        step();
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(state_) * n) >> 32);
    }
    // 0 <= r < 1.
    double drawReal() {
        step();
        return state_ * (1.0 / 4294967296.0);
    }

private:
    void step() { state_ = state_ * 134775813u + 1u; }
    std::uint32_t state_ = 0;
};

} // namespace quandril
