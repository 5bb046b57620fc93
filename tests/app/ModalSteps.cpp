/*
 * Runs queued test steps on dialogs as they show, using an event filter on the whole application.
 * A step runs from a zero-delay timer, so it starts only after the dialog's own event loop has
 * started. Once the queue is empty, any further dialog is rejected and its title is logged in
 * unexpected. Each show restarts a single watchdog, which rejects whatever modal dialog is still
 * active when it fires.
 */
#include "ModalSteps.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>

namespace quandril::test {

namespace {
constexpr int PatienceMs = 5000;
}

ModalSteps::ModalSteps(std::deque<Step> steps) : steps_(std::move(steps)) {
    qApp->installEventFilter(this);
    watchdog_.setSingleShot(true);
    connect(&watchdog_, &QTimer::timeout, this, [this] { rejectStuckDialog(); });
}

ModalSteps::~ModalSteps() {
    qApp->removeEventFilter(this);
}

bool ModalSteps::eventFilter(QObject* watched, QEvent* event) {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (event->type() == QEvent::Show && dialog && dialog->isWindow()) {
        Step step = [this](QWidget* d) {
            unexpected << d->windowTitle();
            static_cast<QDialog*>(d)->reject();
        };
        if (!steps_.empty()) {
            step = std::move(steps_.front());
            steps_.pop_front();
        }
        // QPointer becomes null if the dialog is deleted before the deferred step runs, and the
        // step is then skipped.
        QPointer<QDialog> shown(dialog);
        QTimer::singleShot(0, this, [shown, step] {
            if (shown && shown->isVisible()) step(shown);
        });
        watchdog_.start(PatienceMs);
    }
    return QObject::eventFilter(watched, event);
}

void ModalSteps::rejectStuckDialog() {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        unexpected << "stuck: " + dialog->windowTitle();
        dialog->reject();
        watchdog_.start(PatienceMs);
    }
}

} // namespace quandril::test
