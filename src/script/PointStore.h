#pragma once
#include "formula/VariableStore.h"

#include <array>

namespace quandril {

struct PlanePoint {
    double x = 0, y = 0;
};
struct SpacePoint {
    double x = 0, y = 0, z = 0;
};

// Plane and space table, indexed by character code minus 64 (A = 1 ... Z = 26).
// Slots outside A..Z are never written by a definition and read as zeros.
class PointStore {
public:
    static constexpr int Slots = 101;

    static int slotOf(char letter) {
        int slot = static_cast<unsigned char>(letter) - 64;
        if (letter >= 'a' && letter <= 'z') slot -= 32;
        return slot;
    }
    // Point names are the letters, as variable names are.
    static bool isPointName(char c) { return VariableStore::isLetter(c); }

    PlanePoint& plane(char letter) { return plane_[clampSlot(slotOf(letter))]; }
    SpacePoint& space(char letter) { return space_[clampSlot(slotOf(letter))]; }
    PlanePoint& planeSlot(int slot) { return plane_[clampSlot(slot)]; }
    SpacePoint& spaceSlot(int slot) { return space_[clampSlot(slot)]; }

    void clear() {
        plane_.fill({});
        space_.fill({});
    }

private:
    // Out-of-range slots read and write a scratch slot 0 instead of memory outside the table.
    static int clampSlot(int slot) { return slot >= 1 && slot < Slots ? slot : 0; }
    std::array<PlanePoint, Slots> plane_{};
    std::array<SpacePoint, Slots> space_{};
};

} // namespace quandril
