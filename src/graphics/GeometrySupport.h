#pragma once
#include "graphics/GraphicsWindow.h"
#include "numerics/VectorMath.h"
#include "script/ArgumentReaders.h"

#include <optional>
#include <string>
#include <vector>

namespace quandril {

class Interpreter;
struct CommandCall;

// What the slope and intercept lines say for a vertical line.
inline const std::string VerticalValue = "10000000000";

// Reads the argument items as points and plain numbers: an item starting with
// a letter gives that point's plane coordinates (space ones when `space`).
// The items at the positions `substituted` (from 0) first have their variable
// letters replaced by the variables' values, so each may be a number or one
// variable. Outside scripts the number of values must be `count`, else the
// error is reported and nothing is returned; a running script goes on with
// what it read (missing values read as 0).
std::optional<ValueList> ReadGeometryValues(Interpreter& in, const CommandCall& call, int count,
                                            const std::vector<int>& substituted = {},
                                            bool space = false);

// The plane point made of the values i and i + 1.
Vec3 PlanePointAt(const ValueList& values, int i);
// The space point made of the values i .. i + 2.
Vec3 SpacePointAt(const ValueList& values, int i);

// The line y = k * x + d with both numbers formatted: the drawn line and the
// result lines use the same rounded texts.
struct LineTexts {
    std::string slope;
    std::string intercept;

    // "k * x + d"; `variable` names the abscissa.
    std::string rightSide(const std::string& variable = "x") const;
    // "y = k * x + d", "k = k", "d = d".
    std::vector<std::string> resultLines(const std::string& variable = "x") const;
};
LineTexts FormatLine(const Interpreter& in, double k, double d);

// The result lines of a vertical line: `variable` " = " x and the two lines
// "k = 10000000000", "d = 10000000000".
std::vector<std::string> VerticalLineResults(const Interpreter& in, double x,
                                             const std::string& variable = "x");

// Drawing in world coordinates: DrawLine in the pen on the canvas,
// DrawSegment after putting the drawing state's pen back.
PixelPoint PixelOf(const Interpreter& in, const Vec3& p);
void DrawLine(Interpreter& in, const Vec3& from, const Vec3& to);
void DrawSegment(Interpreter& in, const Vec3& from, const Vec3& to);
// The vertical line at x from the bottom to the top of the window.
void DrawVerticalLine(Interpreter& in, double x);
// A point's cross without a letter.
void MarkUnnamed(Interpreter& in, const Vec3& p);

} // namespace quandril
