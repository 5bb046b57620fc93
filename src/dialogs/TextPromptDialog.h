#pragma once
#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;

namespace quandril {

// The text prompt of intex1 and intex2: one line of at most 255
// characters, pre-filled and selected.
class TextPromptDialog : public QDialog {
public:
    explicit TextPromptDialog(QWidget* parent);

    // Prepares the prompt; answer() is the typed text once it is accepted.
    void prepare(const std::string& label, const std::string& prefilled);
    // The typed text, or the pre-filled one when the prompt was cancelled.
    std::string answer() const;

private:
    QLabel* label_;
    QLineEdit* edit_;
    std::string prefilled_;
};

} // namespace quandril
