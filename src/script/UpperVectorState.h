#pragma once

namespace quandril {

// Parts of the window system leave the upper halves of the AVX registers
// dirty; every later SSE instruction then pays a transition penalty, which
// makes sin, exp and friends several times slower. Clearing the state before
// a line runs keeps the maths at full speed.
inline void ClearUpperVectorState() {
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx) asm volatile("vzeroupper" ::: "memory");
#endif
}

} // namespace quandril
