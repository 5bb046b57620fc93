#include "app/QtHost.h"

#include "app/HeldKeys.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace quandril {

void QtHost::showMessage(const std::string& text, const std::string& caption) {
    QMessageBox::information(parent_, QString::fromStdString(caption.empty() ? "QUANDRIL" : caption),
                             QString::fromStdString(text));
}

std::string QtHost::promptText(const std::string& label, const std::string& prefilled) {
    bool ok = false;
    QString answer = QInputDialog::getText(parent_, "Text eingeben", QString::fromStdString(label),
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

bool QtHost::keyHeld(HeldKey key) { return HeldKeys::instance().isHeld(key); }

void QtHost::processEvents() { QApplication::processEvents(); }

void QtHost::discardPendingInput() {
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtHost::setWaitCursor(bool on) {
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool QtHost::graphicsVisible() { return isGraphicsVisible ? isGraphicsVisible() : false; }

void QtHost::showGraphics() {
    if (onShowGraphics) onShowGraphics();
}

} // namespace quandril
