#pragma once
#include "graphics/Canvas.h"

#include <string>

namespace quandril {

class CommandTable;
class Interpreter;

// TXN, TXF, TXG, TXR, TXT, TEX, TXZ, TXV, LIB, WIB.
void registerGraphicsText(CommandTable& table);

// Writes a text with its top-left corner at the pixel in the current font and
// the given colour, on a white box while WhiteBox is on, else transparently.
void WriteGraphicsText(Interpreter& in, int px, int py, const std::string& text, Colour colour);

} // namespace quandril
