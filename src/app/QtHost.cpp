#include "app/QtHost.h"

#include "app/HeldKeys.h"
#include "app/MessageBoxes.h"
#include "raster/JpegCodec.h"

#include <QApplication>
#include <QMessageBox>

namespace quandril {

void QtHost::showMessage(const std::string& text, const std::string& caption) {
    refreshPicture();
    ShowMessageBox(parent_, QString::fromStdString(text),
                   QString::fromStdString(caption.empty() ? "QUANDRIL" : caption),
                   QMessageBox::NoIcon, QMessageBox::Ok,
                   dialogPosition ? std::optional<QPoint>(dialogPosition()) : std::nullopt);
}

void QtHost::lineFailed(int lineNumber, const std::string& lineText) {
    if (onLineFailed) onLineFailed(lineNumber, lineText);
}

bool QtHost::libraryOpen() {
    return isLibraryOpen && isLibraryOpen();
}

bool QtHost::keyHeld(HeldKey key) {
    pumpEventsNowAndThen();
    return closingKeys_.erase(key) > 0 || HeldKeys::instance().isHeld(key);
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
    closingKeys_.clear();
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
