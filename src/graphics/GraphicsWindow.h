#pragma once
#include "graphics/Canvas.h"

namespace quandril {

class Interpreter;
struct DrawingState;

struct WorldPoint {
    double x = 0, y = 0;
};

// Mapping of the world square [-b,b] x [-b,b] onto the S x S picture, y up.
PixelPoint WorldToPixel(const Interpreter& in, double x, double y);
WorldPoint PixelToWorld(const Interpreter& in, int px, int py);
// The line between two world points in the canvas pen, both end pixels drawn.
void DrawWorldLine(Interpreter& in, WorldPoint from, WorldPoint to);

// The pen of the drawing state: PenWidth, PenColour, invisible after PEN(d,-1).
Pen CurrentPen(const DrawingState& st);
// Puts the pen of the drawing state back on the canvas.
void RestorePen(Interpreter& in);
// Sets the canvas font size to a nominal size (+2 on a large screen).
void SetFontSize(Interpreter& in, int nominal);
void SetFontColour(Interpreter& in, Colour colour);
void SetFontBold(Interpreter& in, bool bold);

// The name of a mark drawn as the cross alone.
inline constexpr char Unnamed = '\0';

// The cross and letter every point gets when it is defined or shown; skipped
// while point marks are suppressed.
void PointMark(Interpreter& in, int px, int py, char name);
// The same mark in another colour (white erases a mark).
void PointMarkIn(Interpreter& in, int px, int py, char name, Colour colour);
// PointMark at the plane point's place.
void MarkPlanePoint(Interpreter& in, char name);
// Whole picture white; the brush is transparent afterwards.
void ClearPicture(Interpreter& in);

// What a script start does to the graphics: the drawing state reset and the
// font style chosen by the screen size and BoldSwitch (remembered as SavedStyle).
void ResetDrawingForScript(Interpreter& in);

} // namespace quandril
