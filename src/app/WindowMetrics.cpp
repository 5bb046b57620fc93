/*
 * Turns the screen height, dpi and device pixel ratio into the window's start-up sizes;
 * MeasureScreen reuses EditorFontSize's height bands for the editor font.
 */
#include "app/WindowMetrics.h"

#include <cmath>

namespace quandril {

int EditorFontSize(int screenHeight, double dpi) {
    const bool dense = dpi > 96.5;
    if (screenHeight < 768) return dense ? 9 : 11;
    if (screenHeight == 768) return dense ? 10 : 12;
    if (screenHeight <= 1024) return 12;
    return dense ? 12 : 14;
}

WindowMetrics MeasureScreen(int screenHeight, double dpi, double ratio) {
    WindowMetrics m;
    // Example: height 1080 at ratio 1.5 gives lround(0.67 * 1080 * 1.5) = lround(1085.4) = 1085
    // device pixels.
    m.pixelSize = static_cast<int>(std::lround(0.67 * screenHeight * ratio));
    m.editorFontSize = EditorFontSize(screenHeight, dpi);
    const bool standardDensity = std::abs(dpi - 96.0) < 0.5;
    // At 120 dpi the graphics font becomes lround(12 * 96 / 120) = lround(9.6) = 10.
    m.standardFontSize = standardDensity ? 12 : static_cast<int>(std::lround(12 * 96.0 / dpi));
    m.boldSwitch = screenHeight <= 800;
    m.largeScreen = screenHeight >= 1024;
    m.a4Blanks = dpi < 119.5 ? 164 : (dpi < 120.5 ? 132 : 116);
    return m;
}

} // namespace quandril
