/*
 * A grey dialog with a word-wrapped plain-text label and an OK button. showText replaces the text
 * and resizes the dialog to fit it.
 */
#include "dialogs/RunnerMessageDialog.h"

#include "dialogs/DialogSupport.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quandril {

namespace {
constexpr int MinimumCharacters = 16;
}

RunnerMessageDialog::RunnerMessageDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle("<Esc><ok>");
    paintGrey(*this);
    fitCaption(*this);
    auto* column = new QVBoxLayout(this);
    label_ = plainLabel(this, {});
    label_->setWordWrap(true);
    // Keeps at least 16 average characters of width, so short messages do not make a narrow
    // dialog.
    label_->setMinimumWidth(fontMetrics().averageCharWidth() * MinimumCharacters);
    column->addWidget(label_);
    addOkButton(*this, *column);
}

void RunnerMessageDialog::showText(const std::string& text) {
    label_->setText(QString::fromStdString(text));
    adjustSize();
}

} // namespace quandril
