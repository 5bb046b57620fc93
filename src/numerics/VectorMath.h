/*
 * Defines Vec3, a three-coordinate vector used for both plane and space values. It comes with the
 * componentwise sum, difference, scaling and exact equality, plus the dot and cross products, the
 * length and a finiteness check.
 */
#pragma once
#include <cmath>

namespace quandril {

// A plane or space vector; plane vectors keep z = 0, so one set of formulas
// serves both kinds.
struct Vec3 {
    double x = 0, y = 0, z = 0;

    // Any index other than 0 or 1 selects z, so 2 and 7 both give z.
    double& operator[](int i) { return i == 0 ? x : i == 1 ? y : z; }
    double operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }
};

inline Vec3 operator+(const Vec3& a, const Vec3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(const Vec3& a, const Vec3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(double k, const Vec3& a) {
    return {k * a.x, k * a.y, k * a.z};
}
inline bool operator==(const Vec3& a, const Vec3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

inline double dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline double length(const Vec3& a) {
    return std::sqrt(dot(a, a));
}
// For two plane vectors only z can be nonzero: (1,0,0)×(0,1,0) = (0,0,1).
inline Vec3 cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline bool isFinite(const Vec3& a) {
    return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z);
}

} // namespace quandril
