#pragma once
#include "QStringPrinting.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>

class QWidget;

namespace quandril::testing {

// Answers the modal dialogs a test opens, in the order they show, and records
// their texts. Every showing gets the next queued answer once its own event
// loop has started, so a dialog kept and shown again is answered again.
// A dialog still open long after its answer is rejected and named in
// `unexpected`, so a failing test cannot hang.
class DialogAnswers : public QObject {
public:
    using Answer = std::function<void(QWidget* dialog)>;

    // A dialog without a queued answer is confirmed (OK, Ja, or accepted).
    DialogAnswers();
    // Exactly these answers; a dialog beyond them is rejected and named in
    // `unexpected`.
    static DialogAnswers exactly(std::deque<Answer> answers);
    ~DialogAnswers() override;

    void queue(Answer answer) { answers_.push_back(std::move(answer)); }
    bool allDone() const { return answers_.empty(); }

    // Ready-made answers.
    static Answer click(const QString& buttonText);
    static Answer type(const QString& text);
    static Answer chooseFile(const QString& path);
    static Answer cancel();

    // Message box texts, input box labels, or the window title of other dialogs.
    QStringList seen;
    QStringList unexpected;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Unqueued { Confirm, Unexpected };
    DialogAnswers(Unqueued unqueued, std::deque<Answer> answers);

    void answer(QWidget* dialog);
    Answer nextAnswer();
    void rejectStuckDialog();

    Unqueued unqueued_;
    std::deque<Answer> answers_;
    QTimer watchdog_;
};

} // namespace quandril::testing
