#pragma once
#include "numerics/VectorMath.h"

#include <string>
#include <vector>

namespace quandril {

class Interpreter;
struct CommandCall;

// The texts of result lines, every number by FormatNumber.

// The point result "= N(x,y)", or "= N(x,y,z)" when dims is 3.
std::string PointResultText(const Interpreter& in, char name, const Vec3& p, int dims);
// The plane point result "= N(x,y)".
std::string PointResultText(const Interpreter& in, char name, double x, double y);
// The variable line "name = value".
std::string VariableResultText(const Interpreter& in, const std::string& name, double value);

// Inserts the lines below the command line in order. Callers format every
// line first, so a floating-point fault leaves the text untouched.
void InsertResultLines(Interpreter& in, int commandLine, const std::vector<std::string>& lines);

// The single result line "z = " followed by the value's text.
void InsertZResult(Interpreter& in, const CommandCall& call, const std::string& valueText);
// The same with the value formatted.
void InsertZValue(Interpreter& in, const CommandCall& call, double value);

} // namespace quandril
