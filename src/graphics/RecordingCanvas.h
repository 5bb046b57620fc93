/*
 * Declares a square test canvas whose drawing calls become text lines instead of pixels. Tests
 * read the public `calls` list, filter it with `callsOf` or empty it with `clear`, and switch the
 * public `recording` flag to stop collecting. Pen and font are remembered so that their getters
 * answer as on a real canvas.
 */
#pragma once
#include "graphics/Canvas.h"

#include <string>
#include <vector>

namespace quandril {

// A canvas that paints nothing and records every drawing call as a line of
// text ("lineTo 300 300"), for tests of command logic and for fuzzing.
class RecordingCanvas : public Canvas {
public:
    // One side length serves as both width and height; the default is 600.
    explicit RecordingCanvas(int size = 600) : size_(size) {}

    int width() const override { return size_; }
    int height() const override { return size_; }

    void setPen(const Pen& pen) override;
    // Returns whatever the last `setPen` stored, whether or not it was recorded.
    Pen pen() const override { return pen_; }
    void setBrush(bool solid, Colour colour) override;
    void setFont(const Font& font) override;
    Font font() const override { return font_; }

    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void floodFill(int x, int y, Colour border) override;

    void textOut(int x, int y, const std::string& text) override;
    TextExtent textExtent(const std::string& text) override;

    Colour pixel(int x, int y) const override;
    void setPixel(int x, int y, Colour colour) override;

    Picture snapshot() const override;
    void drawPicture(const Picture& picture, int x, int y, int w, int h) override;
    void fillAll(Colour colour) override;

    // One line per call, in call order. A line is the call name followed by its space-separated
    // values.
    std::vector<std::string> calls;
    // Calls that contain the given word, e.g. "lineTo".
    std::vector<std::string> callsOf(const std::string& word) const;
    void clear() { calls.clear(); }

private:
    template <typename... Values> void record(const char* name, const Values&... values);

public:
    // While false, no lines are added, but the pen, brush and font setters still update the stored
    // state.
    bool recording = true;

private:
    // Fixed at construction; the width, height and snapshot all use it.
    int size_;
    Pen pen_;
    Font font_;
    bool brushSolid_ = false;
    Colour brushColour_ = colours::White;
};

} // namespace quandril
