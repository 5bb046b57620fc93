#pragma once
#include "formula/EvalResult.h"
#include "formula/FormulaProgram.h"
#include "formula/VariableStore.h"

namespace quandril::formula {

// Plots and numeric methods evaluate one formula at many x values; a block
// runs each instruction over all of them before the next, so dispatching
// costs once per block instead of once per value.
inline constexpr int kBlockSize = 64;

// The program run once for each of the n values xs[i] (n <= kBlockSize) put
// in for the variable of the given index, the other variables as they are:
// the same values and codes, bit for bit, as n single runs. Overflows are
// not told: at sample points they are failed or odd samples, as ever.
void RunProgramBlock(const Program& program, const VariableStore& variables, int variable,
                     const double* xs, int n, EvalResult* out);

} // namespace quandril::formula
