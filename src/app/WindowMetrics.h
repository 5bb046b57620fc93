#pragma once

namespace quandril {

// What the main window derives from the screen at start-up: the picture
// size, the font sizes and the switches that depend on the display.
struct WindowMetrics {
    int pixelSize = 600;       // side of the square picture in device pixels
    int editorFontSize = 12;   // RichEdit1's point size
    int standardFontSize = 12; // graphics font size that F10 restores
    bool boldSwitch = false;   // graphics text bold on small screens
    bool largeScreen = false;  // graphics fonts 2 points larger
    int a4Blanks = 164;        // blanks before "]< A4-Rand"
};

// screenHeight in logical pixels, dpi the logical dots per inch, ratio the
// device pixel ratio: the picture is measured in device pixels so that it
// stays sharp on dense screens.
WindowMetrics MeasureScreen(int screenHeight, double dpi, double ratio);

// Editor font size by screen height and pixel density (also used by "Neu").
int EditorFontSize(int screenHeight, double dpi);

} // namespace quandril
