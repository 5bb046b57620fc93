#pragma once

namespace quandril {

class Interpreter;

// The conic sections in normal position, drawn with the current pen as
// chains of straight pieces whose x step follows the pixel size. A step that
// cannot carry a curve to its end (zero, negative, not finite, or needing
// more than MaxConicPieces pieces) is a floating-point fault, raised before
// anything is drawn; so is a value that overflows.

// The most pieces one half of a curve (or one polygon) may have: far more
// than any curve needs that can be seen in the window.
inline constexpr double MaxConicPieces = 1e6;

// Throws FloatingPointFault unless a drawing loop of `pieces` pieces can finish.
void requirePieceCount(double pieces);

// x²/a² + y²/b² = 1 for a, b >= 0.
void PlotEllipse(Interpreter& in, double a, double b);
// x²/a² - y²/b² = 1 for a, b >= 0, both branches up to the window edges.
void PlotHyperbola(Interpreter& in, double a, double b);
// y² = 2·p·x for p >= 0, up to the right window edge.
void PlotParabola(Interpreter& in, double p);

} // namespace quandril
