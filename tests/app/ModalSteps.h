#pragma once
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>

class QWidget;

namespace quandril::test {

// Acts on the dialogs a test opens: every time a dialog shows, the next step
// runs on it once its own event loop has started; the step must close it.
// A dialog without a step, or one still open long after its step, is
// rejected and named in `unexpected`, so a failing test cannot hang.
class ModalSteps : public QObject {
public:
    using Step = std::function<void(QWidget* dialog)>;

    explicit ModalSteps(std::deque<Step> steps);
    ~ModalSteps() override;

    bool allDone() const { return steps_.empty(); }
    QStringList unexpected;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rejectStuckDialog();

    std::deque<Step> steps_;
    QTimer watchdog_;
};

} // namespace quandril::test
