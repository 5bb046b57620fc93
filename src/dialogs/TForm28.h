#pragma once
#include <QDialog>
#include <optional>
#include <string>

class QGroupBox;
class QLabel;

namespace quandril {

// The selection box of select: items 1..N and 0; a click closes it.
class TForm28 : public QDialog {
public:
    explicit TForm28(QWidget* parent);

    // 0..count for a choice (0 also when closed without one), -1 after Esc.
    // Opens where it was last closed, the first time at the position.
    int ask(const std::string& prompt, int count, std::optional<QPoint> position);

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void makeItems(int count);
    void layOut(int count);

    int result_ = 0;
    std::optional<QPoint> lastPlace_;
    QGroupBox* RadioGroup1;
    QLabel* Label1;
};

} // namespace quandril
