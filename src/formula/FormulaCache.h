#pragma once
#include "formula/EvalResult.h"
#include "formula/FormulaBlock.h"
#include "formula/FormulaProgram.h"
#include "formula/VariableStore.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace quandril::formula {

// The programs of the few formula texts evaluated last, keyed by the text as
// given. Plots and numeric methods evaluate one text thousands of times; a hit
// costs a text comparison and a program run, and allocates nothing. The
// entries are left uninitialised until used, so constructing is cheap.
class FormulaCache {
public:
    FormulaCache() { entries_[0].textLength = kNoText; } // the recent one before any use

    // The text evaluated last is tried inline; everything else goes through
    // Lookup. The last one's use is stamped only when another takes its place.
    EvalResult Evaluate(std::string_view formula, const VariableStore& variables) {
        const Entry& entry = entries_[recent_];
        if (entry.textLength == formula.size() &&
            SameText(entry.text, formula.data(), formula.size())) {
            return RunProgram(entry.program, variables);
        }
        return Lookup(formula, variables);
    }

    // The formula at n values of one variable, as n calls of Evaluate with
    // the variable set to xs[i] would give them (n <= kBlockSize), without
    // telling overflows.
    void EvaluateBlock(std::string_view formula, const VariableStore& variables, int variable,
                       const double* xs, int n, EvalResult* out);

private:
    static constexpr int kEntries = 8;
    static constexpr std::size_t kMaxText = 160;     // longer texts are parsed every time
    static constexpr std::size_t kNoText = SIZE_MAX; // no string_view is this long

    struct Entry {
        std::uint64_t lastUse;
        std::size_t textLength;
        char text[kMaxText];
        Program program;
    };

    static std::uint64_t Load8(const char* p) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        return word;
    }

    // Word-wise comparison: the texts are short and this runs on every hit.
    static bool SameText(const char* a, const char* b, std::size_t n) {
        if (n < 8) {
            for (std::size_t i = 0; i < n; ++i) {
                if (a[i] != b[i]) return false;
            }
            return true;
        }
        // Eight characters at a time, the last eight overlapping the others.
        for (std::size_t i = 8; i < n; i += 8) {
            if (Load8(a + i - 8) != Load8(b + i - 8)) return false;
        }
        return Load8(a + n - 8) == Load8(b + n - 8);
    }

    EvalResult Lookup(std::string_view formula, const VariableStore& variables);
    // The entry of formula, compiled now when it is new (compiled then holds
    // that evaluation); nullptr for a text that cannot be kept.
    Entry* Prepare(std::string_view formula, const VariableStore& variables, EvalResult& compiled,
                   bool& fresh);
    Entry* Find(std::string_view formula);
    void MakeRecent(int index);
    Entry& Victim();

    Entry entries_[kEntries];
    int used_ = 0;
    int recent_ = 0;
    std::uint64_t clock_ = 0;
};

} // namespace quandril::formula
