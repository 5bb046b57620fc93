#include "dialogs/TForm28.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quandril {

TForm28::TForm28(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Auswahlbox");
    setStyleSheet("QDialog { background: rgb(210, 210, 210); }");
    Label1 = new QLabel(this);
}

int TForm28::ask(const std::string& prompt, int count) {
    if (count < 2 || count > 9) count = 1;
    delete layout();
    for (auto* old : findChildren<QRadioButton*>())
        delete old;

    auto* column = new QVBoxLayout(this);
    auto* group = new QHBoxLayout;
    auto addItem = [&](int number) {
        auto* item = new QRadioButton(QString::number(number), this);
        connect(item, &QRadioButton::clicked, this, [this, number] {
            result_ = number;
            accept();
        });
        group->addWidget(item);
    };
    for (int i = 1; i <= count; ++i)
        addItem(i);
    addItem(0);
    column->addLayout(group);
    column->addWidget(Label1);
    Label1->setText(QString::fromStdString(prompt));
    result_ = 0;
    exec();
    return result_;
}

void TForm28::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        result_ = -1;
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace quandril
