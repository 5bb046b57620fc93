/*
 * Answers the modal dialogs that a test opens, through an event filter installed on the whole
 * application. When a top-level modal dialog is shown, its text is recorded in seen and the next
 * queued Answer runs on it after a zero timer. When the queue is empty, the default object
 * confirms the dialog, while one made by exactly rejects it and records its title in unexpected. A
 * single-shot watchdog, restarted at each dialog, rejects a modal dialog that is still open after
 * PatienceMs. click, type, chooseFile and cancel build the usual answers.
 */
#include "DialogAnswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <gtest/gtest.h>

namespace quandril::testing {

namespace {

// The watchdog waits 5000 ms, or 5 s, after the last dialog was shown.
constexpr int PatienceMs = 5000;

QString textOf(QWidget* dialog) {
    // A message box is recorded by its text, an input dialog by its label and any other dialog by
    // its title.
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) return box->text();
    if (auto* input = qobject_cast<QInputDialog*>(dialog)) return input->labelText();
    return dialog->windowTitle();
}

void confirm(QWidget* dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        // Ok is preferred over Yes, and a dialog that has neither button is accepted.
        for (auto button : {QMessageBox::Ok, QMessageBox::Yes})
            if (box->button(button)) return box->button(button)->click();
    }
    static_cast<QDialog*>(dialog)->accept();
}

} // namespace

DialogAnswers::DialogAnswers() : DialogAnswers(Unqueued::Confirm, {}) {}

DialogAnswers DialogAnswers::exactly(std::deque<Answer> answers) {
    return DialogAnswers(Unqueued::Unexpected, std::move(answers));
}

DialogAnswers::DialogAnswers(Unqueued unqueued, std::deque<Answer> answers)
    : unqueued_(unqueued), answers_(std::move(answers)) {
    // The filter sits on qApp so that it sees the Show events of every widget, and the destructor
    // takes it off again.
    qApp->installEventFilter(this);
    watchdog_.setSingleShot(true);
    connect(&watchdog_, &QTimer::timeout, this, [this] { rejectStuckDialog(); });
}

DialogAnswers::~DialogAnswers() {
    qApp->removeEventFilter(this);
}

// Non-modal dialogs, such as the search box, are left to the test.
bool DialogAnswers::eventFilter(QObject* watched, QEvent* event) {
    auto* dialog = qobject_cast<QDialog*>(watched);
    // Only top-level modal dialogs are answered, and the event always goes on to the dialog.
    if (event->type() == QEvent::Show && dialog && dialog->isWindow() && dialog->isModal())
        answer(dialog);
    return QObject::eventFilter(watched, event);
}

void DialogAnswers::answer(QWidget* dialog) {
    seen << textOf(dialog);
    // Answer after the dialog has entered its own event loop.
    QPointer<QWidget> shown(dialog);
    // The answer is taken from the queue when the dialog is shown, so answers follow the order of
    // showing. The QPointer turns null if the dialog is deleted before the timer fires.
    QTimer::singleShot(0, this, [shown, answer = nextAnswer()] {
        // A dialog that has already closed or been hidden is not answered.
        if (shown && shown->isVisible()) answer(shown);
    });
    // Each dialog restarts the watchdog, so it fires only when no dialog has been shown for
    // PatienceMs.
    watchdog_.start(PatienceMs);
}

DialogAnswers::Answer DialogAnswers::nextAnswer() {
    if (!answers_.empty()) {
        Answer next = std::move(answers_.front());
        answers_.pop_front();
        return next;
    }
    // The free function confirm converts to an Answer.
    if (unqueued_ == Unqueued::Confirm) return confirm;
    return [this](QWidget* dialog) {
        unexpected << dialog->windowTitle();
        static_cast<QDialog*>(dialog)->reject();
    };
}

void DialogAnswers::rejectStuckDialog() {
    // Only an open modal dialog is rejected and recorded as stuck, and the watchdog then restarts
    // so that later stuck dialogs are caught too.
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        unexpected << "stuck: " + dialog->windowTitle();
        dialog->reject();
        watchdog_.start(PatienceMs);
    }
}

DialogAnswers::Answer DialogAnswers::click(const QString& buttonText) {
    return [buttonText](QWidget* dialog) {
        for (auto* button : dialog->findChildren<QAbstractButton*>())
            if (button->text().remove('&') == buttonText) return button->click();
        // When no button matches, the failure is reported and the dialog is rejected so that its
        // event loop still ends.
        ADD_FAILURE() << "no button " << buttonText.toStdString();
        static_cast<QDialog*>(dialog)->reject();
    };
}

DialogAnswers::Answer DialogAnswers::type(const QString& text) {
    return [text](QWidget* dialog) {
        // An input dialog takes the text as its value, another dialog puts it into its first line
        // edit, and both are then accepted.
        if (auto* input = qobject_cast<QInputDialog*>(dialog))
            input->setTextValue(text);
        else if (auto* edit = dialog->findChild<QLineEdit*>())
            edit->setText(text);
        static_cast<QDialog*>(dialog)->accept();
    };
}

// The dialog's file list fills in the background, so the choice is
// repeated until the dialog takes it and closes; a kept dialog shown again
// must not be answered by this showing's retries.
DialogAnswers::Answer DialogAnswers::chooseFile(const QString& path) {
    return [path](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        // ASSERT_NE returns only from this lambda, leaving the dialog to the watchdog.
        ASSERT_NE(files, nullptr) << "expected a file dialog";
        // The timer is a child of the dialog, so it goes away with the dialog at the latest.
        auto* retry = new QTimer(files);
        QObject::connect(retry, &QTimer::timeout, files, [files, path] {
            // selectFile leaves a focused name field alone, so type the path.
            if (auto* name = files->findChild<QLineEdit*>("fileNameEdit"))
                name->setText(path);
            else
                files->selectFile(path);
            static_cast<QDialog*>(files)->accept();
        });
        // The retry timer is deleted when the dialog finishes, so a dialog that is kept and shown
        // again is not answered by this showing's retries.
        QObject::connect(files, &QDialog::finished, retry, &QObject::deleteLater);
        // The choice is retried every 20 ms until the dialog takes it.
        retry->start(20);
    };
}

DialogAnswers::Answer DialogAnswers::cancel() {
    // Rejecting closes the dialog as if it had been cancelled.
    return [](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); };
}

} // namespace quandril::testing
