#pragma once
#include <string>
#include <vector>

namespace quandril {

// The script runner's text variables and flags. They survive between runs;
// the per-run flags are set anew at every start.
struct ScriptState {
    std::string funtex1, funtex2;
    std::string listText3, listText4, listText5;
    std::string savedFuntex1, savedFuntex2;
    std::string lastIntex1, lastIntex2;
    bool repeatFlag = false;
    int listPosition = 0; // 1-based index of the item last taken by zufun

    // Per run
    bool abortFlag = false;
    bool emptyAnswerFlag = false;
    std::vector<int> pageTable; // lines holding "pag(0)"
    int startLine = 0;
    int startColumn = 0;
    long long stepLimit = -1;      // executed lines before a run ends as by Esc; -1: none
    bool stepLimitReached = false; // the step limit ended the run
};

} // namespace quandril
