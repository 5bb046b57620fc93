#pragma once
#include "script/Host.h"

#include <QPoint>
#include <functional>
#include <memory>
#include <set>

class QWidget;

namespace quandril {

class Calculator;
class Interpreter;
class TForm13;
class TForm27;
class TForm28;

// The desktop host: message boxes, prompts and the held state of keys.
class QtHost : public Host {
public:
    explicit QtHost(QWidget* parent);
    ~QtHost() override;

    // The calculator works on this interpreter's variables and decimal places.
    void attachInterpreter(Interpreter& interpreter);

    void showMessage(const std::string& text, const std::string& caption) override;
    void showRunnerMessage(const std::string& text) override;
    int selectNumber(const std::string& prompt, int count) override;
    std::string inputGrid(const InputRequest& request) override;
    std::string promptText(const std::string& label, const std::string& prefilled) override;
    std::optional<std::string> inputBox(const std::string& caption, const std::string& prompt,
                                        const std::string& prefilled) override;
    void openCalculator() override;
    bool keyHeld(HeldKey key) override;
    void processEvents() override;
    void discardPendingInput() override;
    void setWaitCursor(bool on) override;
    bool graphicsVisible() override;
    void showGraphics() override;
    void printPicture(const std::string& caption) override;
    void savePicture() override;

    // Supplied by the main window.
    std::function<QPoint()> dialogPosition;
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

    std::optional<QPoint> placeForDialog() const;
    // Runs a modal dialog and notes the keys held as it closed (see keyHeld).
    template <typename Dialog> auto runDialog(Dialog&& dialog);
    // The calculator's result after it was shown, nothing when it may not open.
    std::optional<std::string> calculatorResult();

    QWidget* parent_;
    std::unique_ptr<Calculator> calculator_;
    TForm13* calculatorWindow_ = nullptr;
    TForm27* inputDialog_ = nullptr;
    TForm28* selectDialog_ = nullptr;
    std::set<HeldKey> closingKeys_; // held as the last dialog closed, read once
};

} // namespace quandril
