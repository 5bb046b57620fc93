#include "app/QtHost.h"

#include "app/HeldKeys.h"
#include "app/MessageBoxes.h"
#include "dialogs/TForm27.h"
#include "dialogs/TForm28.h"
#include "raster/JpegCodec.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace quandril {

void QtHost::showMessage(const std::string& text, const std::string& caption) {
    refreshPicture();
    ShowMessageBox(parent_, QString::fromStdString(text),
                   QString::fromStdString(caption.empty() ? "QUANDRIL" : caption),
                   QMessageBox::NoIcon, QMessageBox::Ok,
                   dialogPosition ? std::optional<QPoint>(dialogPosition()) : std::nullopt);
}

void QtHost::showRunnerMessage(const std::string& text) {
    refreshPicture();
    QMessageBox box(parent_);
    box.setWindowTitle("<Esc><ok>");
    box.setText(QString::fromStdString(text));
    box.setStyleSheet("QMessageBox { background: rgb(210, 210, 210); }");
    box.addButton("<OK>", QMessageBox::AcceptRole);
    box.exec();
}

int QtHost::selectNumber(const std::string& prompt, int count) {
    refreshPicture();
    if (!selectDialog_) selectDialog_ = new TForm28(parent_);
    return selectDialog_->ask(prompt, count);
}

std::string QtHost::inputGrid(const InputRequest& request) {
    refreshPicture();
    if (!inputDialog_) inputDialog_ = new TForm27(parent_);
    return inputDialog_->ask(request);
}

std::string QtHost::promptText(const std::string& label, const std::string& prefilled) {
    refreshPicture();
    bool ok = false;
    QString answer =
        QInputDialog::getText(parent_, "Text eingeben", QString::fromStdString(label),
                              QLineEdit::Normal, QString::fromStdString(prefilled), &ok);
    return ok ? answer.left(255).toStdString() : prefilled;
}

std::optional<std::string> QtHost::inputBox(const std::string& caption, const std::string& prompt,
                                            const std::string& prefilled) {
    bool ok = false;
    QString answer = QInputDialog::getText(parent_, QString::fromStdString(caption),
                                           QString::fromStdString(prompt), QLineEdit::Normal,
                                           QString::fromStdString(prefilled), &ok);
    if (!ok) return std::nullopt;
    return answer.toStdString();
}

void QtHost::lineFailed(int lineNumber, const std::string& lineText) {
    if (onLineFailed) onLineFailed(lineNumber, lineText);
}

bool QtHost::libraryOpen() {
    return isLibraryOpen && isLibraryOpen();
}

bool QtHost::keyHeld(HeldKey key) {
    pumpEventsNowAndThen();
    return HeldKeys::instance().isHeld(key);
}

void QtHost::pumpEventsNowAndThen() {
    constexpr std::uint64_t RepaintIntervalMs = 40;
    const std::uint64_t now = tickMs();
    if (now - lastPump_ < RepaintIntervalMs) return;
    lastPump_ = now;
    processEvents();
}

void QtHost::processEvents() {
    refreshPicture();
    QApplication::processEvents();
}

void QtHost::discardPendingInput() {
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    HeldKeys::instance().clear();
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

std::string QtHost::dataFolder(const std::string& name) {
    return dataFolderOf ? dataFolderOf(name) : std::string();
}

std::optional<Picture> QtHost::loadPicture(const std::string& path, std::string& error) {
    return LoadJpegFile(path, error);
}

void QtHost::showGraphics() {
    if (onShowGraphics) onShowGraphics();
}

} // namespace quandril
