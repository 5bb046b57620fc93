#pragma once
#include "graphics/Canvas.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quandril {

// Messages that several commands show.
inline const std::string EvaluationErrorMessage = " Auswertungsfehler ! ";
inline const std::string AbortedMessage = "Prozess abgebrochen !";
// A file that cannot be read or written.
inline const std::string DataErrorMessage = "Daten-Fehler";
inline const std::string DataErrorCaption = "Problem";

// Keys that a running script polls as held-down states.
enum class HeldKey { Esc, F2, F5, F7 };

// What the input grid shows: the values of invar (kind 1) or a point of
// input2/input3 (kinds 2 and 3).
struct InputRequest {
    int kind = 1;
    int cellCount = 1;
    std::string names;         // comma-separated variable names or the point name
    std::string prompt;        // the label text
    std::string initialValues; // comma-separated
    bool calculatorAllowed = false;
};

// Everything the interpreter needs from the outside world besides text and
// picture. The defaults behave like a user who confirms every dialog with
// Enter and holds no key, so a host only overrides what it really provides.
class Host {
public:
    virtual ~Host() = default;

    // A plain message box ("Auswertungsfehler", "Skript-Ende", ...).
    virtual void showMessage(const std::string& text, const std::string& caption = {}) {
        (void)text;
        (void)caption;
    }
    // The script runner's own message dialog (pause, "Falsche Eingabe").
    virtual void showRunnerMessage(const std::string& text) { showMessage(text); }
    // Text prompt "Text eingeben"; cancelling returns the pre-filled text.
    virtual std::string promptText(const std::string& label, const std::string& prefilled) {
        (void)label;
        return prefilled;
    }
    // Selection box with buttons 1..count and 0; returns 0..count, -1 after Esc.
    virtual int selectNumber(const std::string& prompt, int count) {
        (void)prompt;
        (void)count;
        return 0;
    }
    // Input grid; returns the cell texts joined by ",".
    virtual std::string inputGrid(const InputRequest& request) { return request.initialValues; }
    // One-line input box; nullopt when cancelled.
    virtual std::optional<std::string>
    inputBox(const std::string& caption, const std::string& prompt, const std::string& prefilled) {
        (void)caption;
        (void)prompt;
        return prefilled;
    }
    // A running script's line (1-based number, its text) set the error flag.
    virtual void lineFailed(int lineNumber, const std::string& lineText) {
        (void)lineNumber;
        (void)lineText;
    }
    virtual void openCalculator() {}
    // While the script library is shown, a pause does not open the calculator.
    virtual bool libraryOpen() { return false; }

    virtual bool keyHeld(HeldKey key) {
        (void)key;
        return false;
    }
    virtual void processEvents() {}
    virtual void discardPendingInput() {}
    virtual std::uint64_t tickMs();
    virtual void sleepMs(int ms);
    virtual void setWaitCursor(bool on) { (void)on; }

    virtual bool graphicsVisible() { return graphicsShown_; }
    virtual void showGraphics() { graphicsShown_ = true; }
    // Prints the picture from a pause with the caption "Grafik N".
    virtual void printPicture(const std::string& caption) { (void)caption; }
    // Saves the picture as JPEG through the save dialog (F5 with saving on).
    virtual void savePicture() {}

    // Files: whether a file of that name exists; the folder of the data tree
    // with that name ("DATAMATH"), empty when there is none; a JPEG picture
    // read at its own size, nullopt with the reason when it cannot be decoded.
    virtual bool fileExists(const std::string& path);
    virtual std::string dataFolder(const std::string& name) {
        (void)name;
        return {};
    }
    virtual std::optional<Picture> loadPicture(const std::string& path, std::string& error) {
        (void)path;
        error = "no picture reader";
        return std::nullopt;
    }

private:
    bool graphicsShown_ = false;
};

} // namespace quandril
