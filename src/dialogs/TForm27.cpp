#include "dialogs/TForm27.h"

#include "script/ArgumentReaders.h"
#include "script/TextUtil.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quandril {

TForm27::TForm27(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Dateneingabe (Tab/Ret/Esc/Ok)");
    Label1 = new QLabel(this);
    Button1 = new QPushButton("<ok>", this);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

std::string TForm27::ask(const InputRequest& request) {
    delete layout();
    for (auto* cell : cells_)
        delete cell;
    cells_.clear();

    auto* column = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    const auto initial = SplitItems(request.initialValues);
    for (int i = 0; i < std::max(1, request.cellCount); ++i) {
        auto* cell = new QLineEdit(this);
        if (i < static_cast<int>(initial.size())) cell->setText(QString::fromStdString(initial[i]));
        cell->installEventFilter(this);
        cells_.push_back(cell);
        row->addWidget(cell);
    }
    row->addWidget(Button1);
    column->addLayout(row);
    column->addWidget(Label1);
    Label1->setText(QString::fromStdString(request.prompt));
    cells_.front()->setFocus();
    cells_.front()->selectAll();
    exec();
    return result();
}

bool TForm27::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            for (std::size_t i = 0; i < cells_.size(); ++i)
                if (cells_[i] == watched) acceptCell(static_cast<int>(i));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Enter in a cell: a decimal comma becomes a point; a text that is no number
// is emptied and keeps the focus, otherwise the next cell or the button follows.
void TForm27::acceptCell(int index) {
    QLineEdit* cell = cells_[index];
    std::string value = text::trim(cell->text().replace(',', '.').toStdString());
    if (!text::isPlainNumber(value)) {
        cell->clear();
        cell->setFocus();
        return;
    }
    cell->setText(QString::fromStdString(value));
    if (index + 1 < static_cast<int>(cells_.size())) {
        cells_[index + 1]->setFocus();
        cells_[index + 1]->selectAll();
    } else {
        Button1->setFocus();
    }
}

std::string TForm27::result() const {
    std::string joined;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (i) joined += ',';
        joined += text::trim(cells_[i]->text().replace(',', '.').toStdString());
    }
    return joined;
}

} // namespace quandril
