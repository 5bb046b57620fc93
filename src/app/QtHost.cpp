/*
 * Host calls that need no dialog: plain message boxes, held-key queries, event processing, the
 * wait cursor and the graphics callbacks the main window sets. Each callback call does nothing
 * while unset.
 */
#include "app/QtHost.h"

#include "app/HeldKeys.h"

#include <QApplication>
#include <QMessageBox>

namespace quandril {

void QtHost::showMessage(const std::string& text, const std::string& caption) {
    QMessageBox::information(parent_,
                             QString::fromStdString(caption.empty() ? "QUANDRIL" : caption),
                             QString::fromStdString(text));
}

bool QtHost::keyHeld(HeldKey key) {
    // erase succeeds only once, so a key held as a dialog closed reads as held a single time;
    // after that only HeldKeys decides.
    return closingKeys_.erase(key) > 0 || HeldKeys::instance().isHeld(key);
}

void QtHost::processEvents() {
    refreshPicture();
    // The picture is refreshed first, then pending events, user input included, are handled.
    QApplication::processEvents();
}

void QtHost::discardPendingInput() {
    // Only non-input events are handled here, and the keys noted at a dialog's closing are dropped
    // as well.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    closingKeys_.clear();
}

void QtHost::setWaitCursor(bool on) {
    // Calls must pair, because Qt stacks override cursors.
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
