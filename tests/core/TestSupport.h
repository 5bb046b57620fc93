#pragma once
#include "graphics/RecordingCanvas.h"
#include "script/Host.h"
#include "script/Interpreter.h"
#include "script/TextBuffer.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quandril::test {

// A host that records messages and questions and answers from a queue; an
// answer "<ESC>" (or <F2>, <F5>, <F7>) holds that key when the dialog closes.
class FakeHost : public Host {
public:
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::deque<std::string> answers;
    std::set<HeldKey> held;
    std::vector<std::string> actions;   // pictures printed or saved, calculator opened
    std::vector<InputRequest> requests; // input grids shown
    std::vector<int> selectCounts;      // buttons of the selection boxes shown
    bool visible = false;
    bool library = false;

    void showMessage(const std::string& text, const std::string&) override {
        messages.push_back(text);
        next();
    }
    std::string promptText(const std::string& label, const std::string& prefilled) override {
        questions.push_back(label);
        auto a = next();
        return a.empty() ? prefilled : a;
    }
    int selectNumber(const std::string& prompt, int count) override {
        questions.push_back(prompt);
        selectCounts.push_back(count);
        auto a = next();
        if (held.count(HeldKey::Esc)) return -1;
        return a.empty() ? 0 : std::stoi(a);
    }
    std::string inputGrid(const InputRequest& request) override {
        questions.push_back(request.prompt);
        requests.push_back(request);
        auto a = next();
        return a.empty() ? request.initialValues : a;
    }
    std::optional<std::string> inputBox(const std::string& caption, const std::string&,
                                        const std::string& prefilled) override {
        questions.push_back(caption);
        auto a = next();
        if (held.count(HeldKey::Esc)) return std::nullopt;
        return a.empty() ? prefilled : a;
    }
    bool keyHeld(HeldKey key) override { return held.count(key) > 0; }
    void printPicture(const std::string& caption) override {
        actions.push_back("print " + caption);
    }
    void savePicture() override { actions.push_back("save"); }
    void openCalculator() override { actions.push_back("calculator"); }
    bool libraryOpen() override { return library; }
    // Picture files: a path with nullopt exists but cannot be decoded.
    std::map<std::string, std::optional<Picture>> files;
    std::string dataMath; // the DATAMATH folder
    bool fileExists(const std::string& path) override { return files.count(path) > 0; }
    std::string dataFolder(const std::string& name) override {
        return name == "DATAMATH" ? dataMath : std::string();
    }
    std::optional<Picture> loadPicture(const std::string& path, std::string& error) override {
        auto file = files.find(path);
        if (file == files.end() || !file->second) error = "cannot decode";
        return file == files.end() ? std::nullopt : file->second;
    }
    bool graphicsVisible() override { return visible; }
    void showGraphics() override { visible = true; }
    void sleepMs(int) override {}

private:
    std::string next() {
        held.clear();
        if (answers.empty()) return {};
        std::string a = answers.front();
        answers.pop_front();
        if (a == "<ESC>")
            held.insert(HeldKey::Esc);
        else if (a == "<F2>")
            held.insert(HeldKey::F2);
        else if (a == "<F5>")
            held.insert(HeldKey::F5);
        else if (a == "<F7>")
            held.insert(HeldKey::F7);
        else
            return a;
        return {};
    }
};

// A fresh interpreter over a text of lines.
struct Session {
    explicit Session(std::vector<std::string> lines = {}) : text(std::move(lines)) {}

    VectorTextBuffer text;
    FakeHost host;
    RecordingCanvas canvas;
    Interpreter in{text, host, canvas};

    // Executes line i (0-based) as F1 does and returns the text afterwards.
    const std::vector<std::string>& f1(int i) {
        text.setCaret(i, 0);
        in.ExecuteF1(i);
        return text.lines();
    }
    const std::vector<std::string>& run(int caretLine = 0) {
        text.setCaret(caretLine, 0);
        in.RunScript();
        return text.lines();
    }
};

// Executes line 0 as a running script does and returns the text afterwards.
inline const std::vector<std::string>& executeInScript(Session& s) {
    s.in.scriptRunning = true;
    s.in.ExecuteLine(0, s.text.line(0));
    return s.text.lines();
}

// The canvas calls of the last line, executed with F1 after the others.
inline std::vector<std::string> drawingOf(const std::vector<std::string>& lines) {
    Session s(lines);
    for (int i = 0; i + 1 < static_cast<int>(lines.size()); ++i)
        s.f1(i);
    s.canvas.clear();
    s.f1(static_cast<int>(lines.size()) - 1);
    return s.canvas.calls;
}

// Whether the recorded canvas calls hold this one.
inline bool has(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

} // namespace quandril::test
