#include "app/QtHost.h"

#include "app/HeldKeys.h"
#include "calculator/core/Calculator.h"
#include "calculator/ui/TForm13.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/RunnerMessageDialog.h"
#include "dialogs/TForm27.h"
#include "dialogs/TForm28.h"
#include "dialogs/TextPromptDialog.h"
#include "script/Interpreter.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <array>

namespace quandril {

namespace {
constexpr std::array<HeldKey, 4> PolledKeys = {HeldKey::Esc, HeldKey::F2, HeldKey::F5, HeldKey::F7};
}

QtHost::QtHost(QWidget* parent) : parent_(parent), closingWatch_(std::make_unique<QObject>()) {}

QtHost::~QtHost() = default;

void QtHost::attachInterpreter(Interpreter& interpreter) {
    calculator_ =
        std::make_unique<Calculator>(interpreter.variables, interpreter.decimalPlaces, *this);
}

// A key that closes a dialog is often released after the dialog is gone, and
// that release never arrives. So the keys held at the closing count as held
// until events are processed again, and are forgotten then.
template <typename Dialog> auto QtHost::runDialog(Dialog&& dialog) {
    closingKeys_.clear();
    auto result = dialog();
    HeldKeys& keys = HeldKeys::instance();
    for (HeldKey key : PolledKeys) {
        if (!keys.isHeld(key)) continue;
        closingKeys_.insert(key);
        keys.forget(key);
    }
    QMetaObject::invokeMethod(
        closingWatch_.get(), [this] { closingKeys_.clear(); }, Qt::QueuedConnection);
    return result;
}

std::optional<QPoint> QtHost::placeForDialog() const {
    if (!dialogPosition) return std::nullopt;
    return dialogPosition();
}

void QtHost::showMessage(const std::string& text, const std::string& caption) {
    QMessageBox::information(parent_,
                             QString::fromStdString(caption.empty() ? "QUANDRIL" : caption),
                             QString::fromStdString(text));
}

void QtHost::showRunnerMessage(const std::string& text) {
    refreshPicture();
    if (!messageDialog_) messageDialog_ = new RunnerMessageDialog(parent_);
    messageDialog_->showText(text);
    if (auto place = placeForDialog()) placeDialog(*messageDialog_, *place);
    runDialog([this] { return messageDialog_->exec(); });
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
    if (!textPrompt_) textPrompt_ = new TextPromptDialog(parent_);
    textPrompt_->prepare(label, prefilled);
    if (auto place = placeForDialog()) placeDialog(*textPrompt_, *place);
    runDialog([this] { return textPrompt_->exec(); });
    return textPrompt_->answer();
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
    if (!calculator_) return;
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

bool QtHost::libraryOpen() {
    return isLibraryOpen && isLibraryOpen();
}

bool QtHost::keyHeld(HeldKey key) {
    return closingKeys_.count(key) > 0 || HeldKeys::instance().isHeld(key);
}

void QtHost::processEvents() {
    refreshPicture();
    QApplication::processEvents();
}

void QtHost::discardPendingInput() {
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtHost::setWaitCursor(bool on) {
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool QtHost::graphicsVisible() {
    return isGraphicsVisible ? isGraphicsVisible() : false;
}

void QtHost::printPicture(const std::string& caption) {
    if (onPrintPicture) onPrintPicture(caption);
}

void QtHost::savePicture() {
    if (onSavePicture) onSavePicture();
}

void QtHost::showGraphics() {
    if (onShowGraphics) onShowGraphics();
}

} // namespace quandril
