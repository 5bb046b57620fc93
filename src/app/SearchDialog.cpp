/*
 * A find or replace dialog bound to one editor, held by reference, which must outlive it. The
 * constructor adds the replace field and buttons only when replacing, and the setters let the
 * caller preload text and options. findNext searches forward from the end of the current selection
 * and selects the hit. replaceNext uses findNext and overwrites what it selected, while replaceAll
 * walks the document from its start as one undo step.
 */
#include "app/SearchDialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace quandril {

SearchDialog::SearchDialog(QTextEdit& editor, bool replacing, QWidget* parent)
    : QDialog(parent), editor_(editor) {
    // The object name tells the two instances apart.
    setObjectName(replacing ? "ReplaceDialog1" : "FindDialog1");
    setWindowTitle(replacing ? "Ersetzen" : "Suchen");
    auto* form = new QFormLayout;
    findText_ = new QLineEdit(this);
    form->addRow("Suchen nach:", findText_);
    if (replacing) {
        // Only a replace dialog gets this field; the methods below test replaceText_ before using
        // it.
        replaceText_ = new QLineEdit(this);
        form->addRow("Ersetzen durch:", replaceText_);
    }
    matchCase_ = new QCheckBox("Groß-/Kleinschreibung", this);
    wholeWord_ = new QCheckBox("Nur ganzes Wort", this);
    form->addRow(matchCase_);
    form->addRow(wholeWord_);

    auto* buttons = new QVBoxLayout;
    auto* next = new QPushButton("Weitersuchen", this);
    // The default button, so Enter in a field searches again.
    next->setDefault(true);
    connect(next, &QPushButton::clicked, this, [this] { findNext(); });
    buttons->addWidget(next);
    if (replacing) {
        auto* one = new QPushButton("Ersetzen", this);
        auto* all = new QPushButton("Alle ersetzen", this);
        connect(one, &QPushButton::clicked, this, [this] { replaceNext(); });
        connect(all, &QPushButton::clicked, this, [this] { replaceAll(); });
        buttons->addWidget(one);
        buttons->addWidget(all);
    }
    auto* cancel = new QPushButton("Abbrechen", this);
    // Cancel only rejects, which hides the dialog and keeps it for reuse.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    buttons->addStretch(1);

    auto* row = new QHBoxLayout(this);
    row->addLayout(form, 1);
    row->addLayout(buttons);
}

void SearchDialog::setSearchText(const QString& text) {
    findText_->setText(text);
}

void SearchDialog::setReplacement(const QString& text) {
    // Does nothing in a find dialog.
    if (replaceText_) replaceText_->setText(text);
}

void SearchDialog::setOptions(bool matchCase, bool wholeWord) {
    matchCase_->setChecked(matchCase);
    wholeWord_->setChecked(wholeWord);
}

QTextDocument::FindFlags SearchDialog::flags() const {
    QTextDocument::FindFlags f;
    if (matchCase_->isChecked()) f |= QTextDocument::FindCaseSensitively;
    if (wholeWord_->isChecked()) f |= QTextDocument::FindWholeWords;
    return f;
}

bool SearchDialog::findNext() {
    // An empty search text finds nothing and leaves the selection as it is.
    if (findText_->text().isEmpty()) return false;
    const QTextCursor from = editor_.textCursor();
    const QTextCursor hit =
        editor_.document()->find(findText_->text(), from.selectionEnd(), flags());
    if (hit.isNull()) return false;
    editor_.setTextCursor(hit);
    editor_.ensureCursorVisible();
    editor_.setFocus();
    return true;
}

bool SearchDialog::replaceNext() {
    if (!findNext()) return false;
    // Overwrites the hit findNext just selected, which is the match after the former selection;
    // with no replacement field the hit is deleted.
    editor_.textCursor().insertText(replaceText_ ? replaceText_->text() : QString());
    return true;
}

int SearchDialog::replaceAll() {
    if (findText_->text().isEmpty()) return 0;
    const QString replacement = replaceText_ ? replaceText_->text() : QString();
    QTextCursor at(editor_.document());
    // The edit block on a separate cursor groups every replacement into one undo step.
    at.beginEditBlock();
    int count = 0;
    for (QTextCursor hit = editor_.document()->find(findText_->text(), 0, flags()); !hit.isNull();
         hit = editor_.document()->find(findText_->text(), hit.position(), flags())) {
        hit.insertText(replacement);
        ++count;
    }
    at.endEditBlock();
    // The number of replacements, 0 when the search text is empty or nothing matched.
    return count;
}

} // namespace quandril
