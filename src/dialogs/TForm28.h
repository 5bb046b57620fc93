#pragma once
#include <QDialog>
#include <string>

class QLabel;

namespace quandril {

// The selection box of select: buttons 1..N and 0; a click closes it.
class TForm28 : public QDialog {
public:
    explicit TForm28(QWidget* parent);

    // 0..count for a choice (0 also when closed without one), -1 after Esc.
    int ask(const std::string& prompt, int count);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int result_ = 0;
    QLabel* Label1;
};

} // namespace quandril
