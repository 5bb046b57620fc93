#pragma once
#include "graphics/Canvas.h"

namespace quandril {

// Pen, colours, fonts and pictures that the drawing commands share. The font
// name, size and style themselves live in the canvas.
struct DrawingState {
    int pixelSize = 600;      // side of the square picture
    int halfWidth = 10;       // b of KOR(b,r)
    bool largeScreen = false; // screen 1024 pixels high or more: fonts +2

    int penWidth = 1;
    Colour penColour = colours::Black;
    bool penVisible = true;
    Colour pointColour = colours::Black; // also the font colour of graphics text
    bool noPointMarks = false;
    Colour borderColour = colours::White;
    Colour fillColour = colours::Black;
    Colour gridColour = colours::Blue;
    int graphicsFontSize = 12;
    bool boldSwitch = false; // TXF(1) and TXG make bold text only while it is on
    bool savedBold = false;  // the style remembered before a change
    bool whiteBox = false;   // text on a white rectangle
    int pictureNumber = 1;
    bool saveInsteadOfPrint = false;
    int printCounter = 0;
    bool pageBackLabel = false;
    Picture workPicture; // receives SCS snapshots and loaded pictures

    // Every font size set on the canvas is the nominal one + 2 on a large screen.
    int canvasFontSize(int nominal) const { return nominal + (largeScreen ? 2 : 0); }

    // What a script start resets; the canvas takes the values with the next
    // drawing command (see ResetDrawingForScript for the font style).
    void resetForScript() {
        penWidth = 1;
        penColour = colours::Black;
        penVisible = true;
        pointColour = colours::Black;
        borderColour = colours::White;
        fillColour = colours::Black;
        noPointMarks = false;
        whiteBox = false;
        halfWidth = 10;
        printCounter = 0;
    }
};

} // namespace quandril
