#pragma once
#include <array>
#include <string>

namespace quandril {

// The two data lists of SXY, LXY, DXY, WXY and RXY. Element 0 holds, by
// convention, the number of pairs; the commands never maintain it themselves.
struct DataLists {
    static constexpr int Size = 101;

    std::array<double, Size> x{};
    std::array<double, Size> y{};
    // Where WXY and RXY put their files; empty means the current directory.
    std::string folder;

    void clear() {
        x.fill(0.0);
        y.fill(0.0);
    }
};

} // namespace quandril
