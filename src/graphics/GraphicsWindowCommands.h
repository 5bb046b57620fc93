#pragma once
#include <string>

namespace quandril {

class CommandTable;
class Interpreter;

// KOR, RAS, CLR, PEN, PFA, FIL, SCS, SCR, LPC, PAG, PNT, UMS, KXY.
void registerGraphicsWindow(CommandTable& table);

// Loading a picture by key: the file becomes the work picture, shrunk to the
// window when it is larger, and is shown on the dark background; the graphics
// font becomes bold at GraphicsFontSize. False when the file cannot be read
// (the caller shows "Daten-Fehler").
bool LoadPictureByKey(Interpreter& in, const std::string& path);

} // namespace quandril
