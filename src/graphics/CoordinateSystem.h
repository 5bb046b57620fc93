#pragma once

namespace quandril {

class Interpreter;

// Draws for the current HalfWidth what KOR(b,r) and RAS(b,r) draw: mode 0 the
// frame, 1 the frame with the labelled axes, 2 the labelled grid; any other
// mode draws nothing. Sets GridColour, leaves the font "Arial" at
// GraphicsFontSize (style kept) and the pen of the drawing state.
void DrawCoordinateSystem(Interpreter& in, double mode);

// Label step of the grid for half-width b: 1, 2, 4, 6, ... so that at most
// about twenty labels stand on each axis.
long long GridStep(long long b);

// "<F2=Back>" at the bottom right corner, shown while the text has page markers.
void DrawPageBackLabel(Interpreter& in);

} // namespace quandril
