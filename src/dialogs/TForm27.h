#pragma once
#include "script/Host.h"

#include <QDialog>
#include <functional>
#include <optional>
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

    // Shows the dialog modally at the position (centred without one) and
    // returns the joined cell texts; the cells are blank afterwards.
    std::string ask(const InputRequest& request, std::optional<QPoint> position);

    // The calculator for a double click in a cell: its result, or nothing
    // when it may not be used now.
    std::function<std::optional<std::string>()> calculator;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeCells(const InputRequest& request);
    void layOut();
    void acceptCell(std::size_t index);
    std::string takeResult();

    std::vector<QLineEdit*> cells_;
    bool calculatorAllowed_ = false;
    QLabel* Label1;
    QPushButton* Button1;
};

} // namespace quandril
