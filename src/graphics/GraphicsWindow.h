#pragma once
#include "graphics/Canvas.h"

namespace quandril {

class Interpreter;

struct PixelPoint {
    int x = 0, y = 0;
};
struct WorldPoint {
    double x = 0, y = 0;
};

// Mapping of the world square [-b,b] x [-b,b] onto the S x S picture, y up.
PixelPoint WorldToPixel(const Interpreter& in, double x, double y);
WorldPoint PixelToWorld(const Interpreter& in, int px, int py);

// The cross and letter every point gets when it is defined or shown.
void PointMark(Interpreter& in, int px, int py, char name);
// PointMark at the plane point's place.
void MarkPlanePoint(Interpreter& in, char name);
// Whole picture white; the brush is transparent afterwards.
void ClearPicture(Interpreter& in);

} // namespace quandril
