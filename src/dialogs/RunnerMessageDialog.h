#pragma once
#include <QDialog>
#include <string>

class QLabel;

namespace quandril {

// The script's message dialog of pause and "Falsche Eingabe": the text
// word-wrapped, one default button.
class RunnerMessageDialog : public QDialog {
public:
    explicit RunnerMessageDialog(QWidget* parent);

    void showText(const std::string& text);

private:
    QLabel* label_;
};

} // namespace quandril
