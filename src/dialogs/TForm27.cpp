#include "dialogs/TForm27.h"

#include "dialogs/DialogSupport.h"
#include "script/ArgumentReaders.h"
#include "script/TextUtil.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace quandril {

namespace {

// Sizes at the reference screen of 1024 x 768 at 96 pixels per inch.
constexpr int GridWidth = 360; // the width of four cells
constexpr int ButtonWidth = 50;
constexpr int RowHeight = 24;
constexpr int GridLeft = 5;
constexpr int GridTop = 5;

// Cells and button bold, the label a point smaller; big screens lighter.
void setFonts(QWidget& grid, QPushButton& button, QLabel& label, const ScreenMetrics& screen) {
    QFont base = grid.font();
    const double grow = screen.dotsPerInch > 96 ? 2 : 0;
    const bool tall = screen.height > 1000;
    QFont cells = base;
    cells.setBold(!tall);
    cells.setPointSizeF(base.pointSizeF() + grow);
    grid.setFont(cells);
    button.setFont(cells);
    QFont small = base;
    small.setBold(false);
    small.setPointSizeF(base.pointSizeF() + grow - (tall ? 2 : 1));
    label.setFont(small);
}

} // namespace

TForm27::TForm27(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Dateneingabe (Tab/Ret/Esc/Ok)");
    Label1 = plainLabel(this, {});
    Button1 = new QPushButton("<ok>", this);
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    setFonts(*this, *Button1, *Label1, ScreenMetrics::primary());
}

std::string TForm27::ask(const InputRequest& request, std::optional<QPoint> position) {
    makeCells(request);
    Label1->setText(QString::fromStdString(
        request.kind == 1 ? request.prompt : "Koordinaten von Punkt (Vektor) " + request.names));
    calculatorAllowed_ = request.calculatorAllowed;
    layOut();
    if (position) placeDialog(*this, *position);
    cells_.front()->setFocus();
    cells_.front()->selectAll();
    exec();
    return takeResult();
}

void TForm27::makeCells(const InputRequest& request) {
    for (auto* cell : cells_)
        delete cell;
    cells_.clear();
    const auto initial = SplitItems(request.initialValues);
    for (int i = 0; i < std::max(1, request.cellCount); ++i) {
        auto* cell = new QLineEdit(this);
        cell->setFont(Button1->font());
        if (i < static_cast<int>(initial.size())) cell->setText(QString::fromStdString(initial[i]));
        cell->installEventFilter(this);
        cells_.push_back(cell);
    }
    // Tab goes from cell to cell and then to the button.
    for (std::size_t i = 0; i + 1 < cells_.size(); ++i)
        setTabOrder(cells_[i], cells_[i + 1]);
    setTabOrder(cells_.back(), Button1);
}

// The grid grows with the cells; with more than one cell it keeps a free
// last column, in which the button stands.
void TForm27::layOut() {
    const DialogScale s = DialogScale::forScreen(ScreenMetrics::primary());
    const int count = static_cast<int>(cells_.size());
    const int gridWidth =
        static_cast<int>(std::lround(s.h(GridWidth) / (4.0 / count))) + s.h(ButtonWidth) / 2;
    const int column = gridWidth / (count == 1 ? 1 : count + 1);
    const int top = s.v(GridTop), height = s.v(RowHeight);
    for (int i = 0; i < count; ++i)
        cells_[i]->setGeometry(s.h(GridLeft) + i * column, top, column, height);
    const int gridRight = s.h(GridLeft) + gridWidth;
    const int buttonLeft = count == 1 ? gridRight + 2 : gridRight - column + 2;
    Button1->setGeometry(buttonLeft, top, s.h(ButtonWidth), height);
    Label1->adjustSize();
    Label1->move(s.h(5), top + height + s.v(15));
    const int width = std::max(Button1->geometry().right(), Label1->geometry().right()) + s.h(10);
    setFixedSize(std::max(width, captionWidth(*this)), Label1->geometry().bottom() + s.v(15));
}

bool TForm27::eventFilter(QObject* watched, QEvent* event) {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i] != watched) continue;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                acceptCell(i);
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonDblClick && calculatorAllowed_ &&
                   calculator) {
            if (auto result = calculator()) cells_[i]->setText(QString::fromStdString(*result));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Enter in a cell: a decimal comma becomes a point; a text that is no number
// is emptied and keeps the focus, otherwise the next cell or the button follows.
void TForm27::acceptCell(std::size_t index) {
    QLineEdit* cell = cells_[index];
    const std::string value = text::trim(cell->text().replace(',', '.').toStdString());
    if (!text::isPlainNumber(value)) {
        cell->clear();
        cell->setFocus();
        return;
    }
    cell->setText(QString::fromStdString(value));
    if (index + 1 < cells_.size()) {
        cells_[index + 1]->setFocus();
        cells_[index + 1]->selectAll();
    } else {
        Button1->setFocus();
    }
}

// The cell texts joined by ","; the cells are blank for the next use.
std::string TForm27::takeResult() {
    std::string joined;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (i) joined += ',';
        joined += text::trim(cells_[i]->text().replace(',', '.').toStdString());
        cells_[i]->setText(" ");
    }
    return joined;
}

} // namespace quandril
