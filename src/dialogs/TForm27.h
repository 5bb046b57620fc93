#pragma once
#include "script/Host.h"

#include <QDialog>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quandril {

// The value input grid of invar, input2 and input3: one row of cells, Enter
// moves on, the result is the cell texts joined by ",".
class TForm27 : public QDialog {
public:
    explicit TForm27(QWidget* parent);

    // Shows the dialog modally and returns the joined cell texts.
    std::string ask(const InputRequest& request);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void acceptCell(int index);
    std::string result() const;

    std::vector<QLineEdit*> cells_;
    QLabel* Label1;
    QPushButton* Button1;
};

} // namespace quandril
