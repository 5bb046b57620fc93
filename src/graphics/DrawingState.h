#pragma once
#include "graphics/Canvas.h"

namespace quandril {

// Pen, colours and fonts that the drawing commands share.
struct DrawingState {
    int pixelSize = 600; // side of the square picture
    int halfWidth = 10;  // b of KOR(b,r)
    bool largeScreen = false; // screen 1024 pixels high or more: fonts +2

    int penWidth = 1;
    Colour penColour = colours::Black;
    bool penVisible = true;
    Colour pointColour = colours::Black;
    bool noPointMarks = false;
    Colour borderColour = colours::White;
    Colour fillColour = colours::Black;
    Colour gridColour = colours::Blue;
    int graphicsFontSize = 12;
    bool bold = false; // FontStyle
    bool boldSwitch = false;
    bool savedBold = false; // SavedStyle
    bool whiteBox = false;
    int pictureNumber = 1;
    bool saveInsteadOfPrint = false;
    int printCounter = 0;
    bool pageBackLabel = false;

    // What a script start resets.
    void resetForScript() {
        penWidth = 1;
        penColour = colours::Black;
        pointColour = colours::Black;
        borderColour = colours::White;
        fillColour = colours::Black;
        noPointMarks = false;
        whiteBox = false;
        halfWidth = 10;
        printCounter = 0;
        penVisible = true;
    }
};

} // namespace quandril
