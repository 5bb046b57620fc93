/*
 * A modal one-line text prompt: prepare sets the label and the pre-filled text before each run,
 * and answer reads the outcome afterwards, falling back to the pre-filled text unless OK accepted
 * the edit.
 */
#include "dialogs/TextPromptDialog.h"

#include "dialogs/DialogSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace quandril {

namespace {
constexpr int MaximumLength = 255;
constexpr int EditCharacters = 40;
} // namespace

TextPromptDialog::TextPromptDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Text eingeben");
    paintGrey(*this);
    fitCaption(*this);
    auto* column = new QVBoxLayout(this);
    label_ = plainLabel(this, {});
    label_->setWordWrap(true);
    column->addWidget(label_);
    edit_ = new QLineEdit(this);
    edit_->setMaxLength(MaximumLength);
    edit_->setMinimumWidth(fontMetrics().averageCharWidth() * EditCharacters);
    column->addWidget(edit_);
    addOkButton(*this, *column);
}

void TextPromptDialog::prepare(const std::string& label, const std::string& prefilled) {
    // Kept so that a cancelled prompt answers with it.
    prefilled_ = prefilled;
    label_->setText(QString::fromStdString(label));
    edit_->setText(QString::fromStdString(prefilled));
    // Selected so that typing replaces the pre-filled text at once.
    edit_->selectAll();
    edit_->setFocus();
    adjustSize();
}

std::string TextPromptDialog::answer() const {
    return result() == QDialog::Accepted ? edit_->text().toStdString() : prefilled_;
}

} // namespace quandril
