#pragma once
#include "script/Host.h"

#include <QPoint>
#include <functional>

class QWidget;

namespace quandril {

class TForm27;
class TForm28;

// The desktop host: message boxes, prompts and the held state of keys.
class QtHost : public Host {
public:
    explicit QtHost(QWidget* parent) : parent_(parent) {}

    void showMessage(const std::string& text, const std::string& caption) override;
    void showRunnerMessage(const std::string& text) override;
    int selectNumber(const std::string& prompt, int count) override;
    std::string inputGrid(const InputRequest& request) override;
    std::string promptText(const std::string& label, const std::string& prefilled) override;
    std::optional<std::string> inputBox(const std::string& caption, const std::string& prompt,
                                        const std::string& prefilled) override;
    void lineFailed(int lineNumber, const std::string& lineText) override;
    bool libraryOpen() override;
    bool keyHeld(HeldKey key) override;
    void processEvents() override;
    void discardPendingInput() override;
    void setWaitCursor(bool on) override;
    bool graphicsVisible() override;
    void showGraphics() override;
    void printPicture(const std::string& caption) override;
    void savePicture() override;
    std::string dataFolder(const std::string& name) override;
    std::optional<Picture> loadPicture(const std::string& path, std::string& error) override;

    // Supplied by the main window.
    std::function<QPoint()> dialogPosition;
    std::function<bool()> isLibraryOpen;
    std::function<void(int, const std::string&)> onLineFailed;
    std::function<std::string(const std::string&)> dataFolderOf;
    std::function<bool()> isGraphicsVisible;
    // Shows the current picture; called whenever the window may repaint.
    std::function<void()> onRefresh;
    std::function<void()> onShowGraphics;
    std::function<void(const std::string&)> onPrintPicture;
    std::function<void()> onSavePicture;

private:
    // Shows the current picture before a dialog or while the window may repaint.
    void refreshPicture() {
        if (onRefresh) onRefresh();
    }

    // Lets the window repaint and see keys while a script runs; the runner
    // asks for Esc before every line, far more often than a repaint is due.
    void pumpEventsNowAndThen();

    QWidget* parent_;
    std::uint64_t lastPump_ = 0;
    TForm27* inputDialog_ = nullptr;
    TForm28* selectDialog_ = nullptr;
};

} // namespace quandril
