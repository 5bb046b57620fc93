#pragma once
#include <string>

namespace quandril {

class Interpreter;

// Restricts where line pieces of one plot are drawn: from <= x <= to.
struct PlotInterval {
    double from = 0.0;
    double to = 0.0;
};

// The graph of y = F(x) across the whole window, one sample per pixel column,
// with the current pen; y is limited to the window. Gaps where F is undefined
// are bridged to the window edge or the x axis as the curve runs into them or
// out of them, jumps of a window height or more are not joined, and only
// pieces whose right end lies in the interval (when given) are drawn. The
// frame is redrawn afterwards.
void PlotGraph(Interpreter& in, const std::string& formula, const PlotInterval* interval = nullptr);

// The same for the numerical first derivative F'.
void PlotDerivativeGraph(Interpreter& in, const std::string& formula,
                         const PlotInterval* interval = nullptr);

// The graph rotated by w degrees about the origin and then shifted by (u, v);
// y is not limited before the transformation.
void PlotMovedGraph(Interpreter& in, const std::string& formula, double u, double v, double w);

// The blue frame of width 3 every plot ends with; the drawing pen afterwards.
void RedrawPlotFrame(Interpreter& in);

} // namespace quandril
