#include "script/Interpreter.h"
#include "script/TextUtil.h"

namespace quandril {

// Minimal runner: executes the lines from the caret down to "end.".
void Interpreter::RunScript() {
    scriptRunning = true;
    errorFlag = false;
    decimalPlaces = 2;
    ClearStores();
    for (int i = text.caretLine(); i < text.lineCount(); ++i) {
        const std::string line = text::trim(text.line(i));
        if (text::lower(line) == "end.") break;
        ExecuteLine(i, line);
    }
    scriptRunning = false;
    errorFlag = false;
}

} // namespace quandril
