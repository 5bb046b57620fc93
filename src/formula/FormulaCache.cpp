/*
 * Serves formula evaluations from eight compiled programs with least-recently-used eviction.
 * Lookup and EvaluateBlock both go through Prepare. Prepare stamps the entry used until now, tries
 * Find and, on a miss, compiles into the slot Victim picks. Texts too long to keep, or that fail
 * to compile, are evaluated by parsing.
 */
#include "formula/FormulaCache.h"

#include "formula/FormulaEvaluator.h"
#include "formula/FormulaPlain.h"

#include <cstring>

namespace quandril::formula {

EvalResult FormulaCache::Lookup(std::string_view formula, const VariableStore& variables) {
    EvalResult compiled;
    bool fresh = false;
    const Entry* entry = Prepare(formula, variables, compiled, fresh);
    // A null entry with fresh set means compiling failed, but compiled still holds the result;
    // with fresh unset the text was too long to keep, so it is parsed.
    if (entry == nullptr) return fresh ? compiled : EvaluateByParsing(variables, formula);
    // A text compiled just now already has its evaluation in compiled, so its program is not run a
    // second time.
    return fresh ? compiled : RunProgram(entry->program, variables);
}

void FormulaCache::EvaluateBlock(std::string_view formula, const VariableStore& variables,
                                 int variable, const double* xs, int n, EvalResult* out) {
    EvalResult compiled;
    bool fresh = false;
    if (const Entry* entry = Prepare(formula, variables, compiled, fresh)) {
        // The evaluation in compiled covers only the current variable values, so all n values run
        // through the block.
        RunProgramBlock(entry->program, variables, variable, xs, n, out);
        return;
    }
    // Uncompiled texts are parsed once per value on a copy of the store, so the caller's variables
    // stay untouched.
    VariableStore at = variables;
    for (int i = 0; i < n; ++i) {
        at[variable] = xs[i];
        out[i] = EvaluateByParsing(at, formula);
    }
}

FormulaCache::Entry* FormulaCache::Prepare(std::string_view formula, const VariableStore& variables,
                                           EvalResult& compiled, bool& fresh) {
    // Evaluate's inline hit leaves no stamp, so the entry used until now is stamped here, before
    // Find and Victim compare stamps.
    if (used_ != 0) entries_[recent_].lastUse = ++clock_; // used until now
    if (Entry* hit = Find(formula)) return hit;
    if (formula.size() > kMaxText) return nullptr;
    Entry& entry = Victim();
    fresh = true;
    if (CompileFormula(formula, variables, entry.program, compiled)) {
        entry.textLength = formula.size();
        std::memcpy(entry.text, formula.data(), formula.size());
        MakeRecent(static_cast<int>(&entry - entries_));
        return &entry;
    }
    // The victim's old program is already overwritten. kNoText matches no length, and lastUse 0
    // lies below every stamp, so this slot is never found and is evicted first.
    entry.textLength = kNoText;
    entry.lastUse = 0;
    return nullptr;
}

FormulaCache::Entry* FormulaCache::Find(std::string_view formula) {
    for (int i = 0; i < used_; ++i) {
        const Entry& entry = entries_[i];
        if (entry.textLength == formula.size() &&
            SameText(entry.text, formula.data(), formula.size())) {
            MakeRecent(i);
            return &entries_[i];
        }
    }
    return nullptr;
}

void FormulaCache::MakeRecent(int index) {
    recent_ = index;
    entries_[index].lastUse = ++clock_;
}

// A free entry while there is one, then the one used longest ago.
FormulaCache::Entry& FormulaCache::Victim() {
    // used_ counts slots ever handed out; a slot whose compile failed stays counted.
    if (used_ < kEntries) return entries_[used_++];
    Entry* oldest = &entries_[0];
    for (Entry& entry : entries_) {
        // The strict comparison keeps the first of equal stamps.
        if (entry.lastUse < oldest->lastUse) oldest = &entry;
    }
    return *oldest;
}

} // namespace quandril::formula
