// The dialogs of the desktop host: the script's own message and text
// dialogs, the input grid, the selection box, input boxes and the calculator.
#include "app/HeldKeys.h"
#include "app/MessageBoxes.h"
#include "app/QtHost.h"
#include "calculator/core/Calculator.h"
#include "calculator/ui/TForm13.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/RunnerMessageDialog.h"
#include "dialogs/TForm27.h"
#include "dialogs/TForm28.h"
#include "dialogs/TextPromptDialog.h"
#include "script/Interpreter.h"

#include <QInputDialog>
#include <array>

namespace quandril {

namespace {
constexpr std::array<HeldKey, 4> PolledKeys = {HeldKey::Esc, HeldKey::F2, HeldKey::F5, HeldKey::F7};
}

QtHost::QtHost(QWidget* parent) : parent_(parent) {}

QtHost::~QtHost() = default;

void QtHost::attachInterpreter(Interpreter& interpreter) {
    calculator_ =
        std::make_unique<Calculator>(interpreter.variables, interpreter.decimalPlaces, *this);
}

// A key that closes a dialog is often released after the dialog is gone, and
// that release never arrives. So a key held at the closing reads as held
// once, for the script that asks what closed the dialog, and is then forgotten.
template <typename Dialog> auto QtHost::runDialog(Dialog&& dialog) {
    closingKeys_.clear();
    auto result = dialog();
    HeldKeys& keys = HeldKeys::instance();
    for (HeldKey key : PolledKeys) {
        if (!keys.isHeld(key)) continue;
        closingKeys_.insert(key);
        keys.forget(key);
    }
    return result;
}

std::optional<QPoint> QtHost::placeForDialog() const {
    if (!dialogPosition) return std::nullopt;
    return dialogPosition();
}

void QtHost::showRunnerMessage(const std::string& text) {
    refreshPicture();
    LogMessage(QString::fromStdString(text));
    RunnerMessageDialog dialog(parent_);
    dialog.showText(text);
    if (auto place = placeForDialog()) placeDialog(dialog, *place);
    runDialog([&dialog] { return dialog.exec(); });
}

int QtHost::selectNumber(const std::string& prompt, int count) {
    refreshPicture();
    if (!selectDialog_) selectDialog_ = new TForm28(parent_);
    return runDialog([&] { return selectDialog_->ask(prompt, count, placeForDialog()); });
}

std::string QtHost::inputGrid(const InputRequest& request) {
    refreshPicture();
    if (!inputDialog_) {
        inputDialog_ = new TForm27(parent_);
        inputDialog_->calculator = [this] { return calculatorResult(); };
    }
    return runDialog([&] { return inputDialog_->ask(request, placeForDialog()); });
}

std::string QtHost::promptText(const std::string& label, const std::string& prefilled) {
    refreshPicture();
    TextPromptDialog prompt(parent_);
    prompt.prepare(label, prefilled);
    if (auto place = placeForDialog()) placeDialog(prompt, *place);
    runDialog([&prompt] { return prompt.exec(); });
    return prompt.answer();
}

std::optional<std::string> QtHost::inputBox(const std::string& caption, const std::string& prompt,
                                            const std::string& prefilled) {
    QInputDialog box(parent_);
    box.setWindowTitle(QString::fromStdString(caption));
    box.setLabelText(QString::fromStdString(prompt));
    box.setTextValue(QString::fromStdString(prefilled));
    box.setOkButtonText("OK");
    box.setCancelButtonText("Abbrechen");
    fitCaption(box);
    if (runDialog([&box] { return box.exec(); }) != QDialog::Accepted) return std::nullopt;
    return box.textValue().toStdString();
}

void QtHost::openCalculator() {
    // A modal window already shown is not opened a second time.
    if (!calculator_ || (calculatorWindow_ && calculatorWindow_->isVisible())) return;
    refreshPicture();
    if (!calculatorWindow_) calculatorWindow_ = new TForm13(*calculator_, parent_);
    runDialog([this] {
        calculatorWindow_->showCalculator();
        return 0;
    });
}

std::optional<std::string> QtHost::calculatorResult() {
    if (!calculator_ || libraryOpen()) return std::nullopt;
    openCalculator();
    return calculator_->result();
}

} // namespace quandril
