#pragma once
#include <QDialog>
#include <QTextDocument>
#include <functional>

class QCheckBox;
class QLineEdit;
class QTextEdit;

namespace quandril {

// FindDialog1 and ReplaceDialog1: find (and replace) in the editor with the
// options "Groß-/Kleinschreibung" and "Nur ganzes Wort", searching down.
class SearchDialog : public QDialog {
public:
    SearchDialog(QTextEdit& editor, bool replacing, QWidget* parent);

    // Selects the next hit after the selection; false when there is none.
    bool findNext();
    // Replaces the next hit after the selection with the replacement.
    bool replaceNext();
    // Replaces every hit from the start of the text; returns the count.
    int replaceAll();

    void setSearchText(const QString& text);
    void setReplacement(const QString& text);
    void setOptions(bool matchCase, bool wholeWord);

private:
    QTextDocument::FindFlags flags() const;

    QTextEdit& editor_;
    QLineEdit* findText_;
    QLineEdit* replaceText_ = nullptr;
    QCheckBox* matchCase_;
    QCheckBox* wholeWord_;
};

} // namespace quandril
