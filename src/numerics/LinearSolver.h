#pragma once
#include <array>
#include <initializer_list>

namespace quandril {

// A square system of up to four equations: n rows of n coefficients and, for
// a system to solve, the right-hand side in column n (0-based).
class LinearSystem {
public:
    static constexpr int MaxSize = 4;

    explicit LinearSystem(int n);
    // n rows of n + 1 numbers each, row by row, right-hand side last.
    static LinearSystem augmented(int n, std::initializer_list<double> rows);
    // n rows of n numbers each, row by row (for a determinant).
    static LinearSystem square(int n, std::initializer_list<double> rows);

    int size() const { return n_; }
    double& at(int row, int column) { return a_[row][column]; }
    double at(int row, int column) const { return a_[row][column]; }

private:
    int n_;
    std::array<std::array<double, MaxSize + 1>, MaxSize> a_{};
};

struct LinearSolution {
    bool singular = false; // a pivot was exactly zero
    std::array<double, LinearSystem::MaxSize> x{};
};

struct DeterminantValue {
    bool singular = false; // a zero pivot column stopped the elimination
    double value = 0.0;    // 0 when singular
};

// Gaussian elimination with partial pivoting (ties keep the upper row). Only a
// pivot that is exactly zero makes the system singular; there is no tolerance,
// so a nearly singular system yields very large numbers.
LinearSolution SolveLinearSystem(LinearSystem system);
DeterminantValue Determinant(LinearSystem matrix);

} // namespace quandril
