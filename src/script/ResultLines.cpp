/*
 * Builds the texts of result lines, with every number formatted by the interpreter's FormatNumber
 * and its current decimalPlaces. It inserts them below a command line through
 * Interpreter::InsertResultLine, which adds the indent.
 */
#include "script/ResultLines.h"

#include "script/CommandTable.h"
#include "script/Interpreter.h"

namespace quandril {

std::string PointResultText(const Interpreter& in, char name, const Vec3& p, int dims) {
    std::string text = std::string("= ") + name + '(';
    // Only the first dims components are written. Example: (1, 2.5, 0) with dims 2 and 2 decimals
    // gives "= A(1.00,2.50)".
    for (int c = 0; c < dims; ++c) {
        if (c > 0) text += ',';
        text += in.FormatNumber(p[c]);
    }
    return text + ')';
}

std::string PointResultText(const Interpreter& in, char name, double x, double y) {
    return PointResultText(in, name, {x, y, 0.0}, 2);
}

std::string VariableResultText(const Interpreter& in, const std::string& name, double value) {
    return name + " = " + in.FormatNumber(value);
}

void InsertResultLines(Interpreter& in, int commandLine, const std::vector<std::string>& lines) {
    // The offset k+1 keeps the given order, with the first line directly below the command.
    for (std::size_t k = 0; k < lines.size(); ++k)
        in.InsertResultLine(commandLine, static_cast<int>(k) + 1, lines[k]);
}

void InsertZResult(Interpreter& in, const CommandCall& call, const std::string& valueText) {
    // Always at offset 1, directly below the command line.
    in.InsertResultLine(call.line, 1, "z = " + valueText);
}

void InsertZValue(Interpreter& in, const CommandCall& call, double value) {
    InsertZResult(in, call, in.FormatNumber(value));
}

} // namespace quandril
