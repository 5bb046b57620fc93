#pragma once
#include "calculator/core/Calculator.h"

#include <QDialog>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace quandril {

// The pocket calculator window: the input line, the help labels, the
// variable list and the buttons over the calculator's logic.
class TForm13 : public QDialog {
public:
    TForm13(Calculator& calculator, QWidget* parent);

    // Opens the calculator modally; afterwards its result holds the input line.
    void showCalculator();

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls(double scale);
    QLabel* addLabel(QGroupBox* group, const char* text, int row, double scale);
    bool handleKey(QKeyEvent* key);
    // Runs one action on the calculator with the input line as the user left
    // it, then shows the result; keys and closing wait while it runs.
    template <typename Action> void act(Action&& action);
    void takeInput();
    void showInput();
    void showVariableList();
    void pickVariableLine(const QPoint& position);

    Calculator& calculator_;
    bool busy_ = false;
    QLineEdit* Edit1;
    QTextEdit* Memo1; // the variable list
    QLabel* memoryLabel_;
    std::vector<QLabel*> commandLabels_;
    QPushButton* clearButton_;
    QPushButton* listButton_;
    QPushButton* closeButton_;
};

} // namespace quandril
