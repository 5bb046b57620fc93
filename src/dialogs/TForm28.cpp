/*
 * Asks for one number through a row of radio items in a modal dialog. ask rebuilds the items for
 * the count, sizes the group and label, places the dialog and runs it. A click on an item stores
 * its number in result_ and accepts, Esc stores -1, and done records the position so the next ask
 * opens there.
 */
#include "dialogs/TForm28.h"

#include "dialogs/DialogSupport.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>

#include <cmath>

namespace quandril {

namespace {

// Sizes at the reference screen of 1024 x 768 at 96 pixels per inch.
constexpr int GroupWidth = 400; // eight items wide
constexpr int GroupHeight = 44;

// Bold text on small screens; the group bold unless the screen is tall.
void setFonts(QWidget& dialog, QGroupBox& group, QLabel& label, const ScreenMetrics& screen) {
    // Dense screens make the items and prompt two points larger; tall screens (height over 1000)
    // drop bold from the items and make the prompt two points smaller, so at 1920 x 1080 and 96
    // dpi the prompt is two points below the plain dialog font.
    const double grow = screen.dotsPerInch > 96 ? 2 : 0;
    const bool tall = screen.height > 1000;
    QFont text = dialog.font();
    text.setBold(screen.height <= 780);
    dialog.setFont(text);
    QFont items = text;
    items.setBold(!tall);
    items.setPointSizeF(text.pointSizeF() + grow);
    group.setFont(items);
    QFont prompt = text;
    prompt.setPointSizeF(text.pointSizeF() + grow - (tall ? 2 : 0));
    label.setFont(prompt);
}

} // namespace

TForm28::TForm28(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Auswahlbox");
    paintGrey(*this);
    RadioGroup1 = new QGroupBox(this);
    new QGridLayout(RadioGroup1);
    Label1 = plainLabel(this, {});
    setFonts(*this, *RadioGroup1, *Label1, ScreenMetrics::primary());
}

int TForm28::ask(const std::string& prompt, int count, std::optional<QPoint> position) {
    // Counts outside 2..9 fall back to one item plus the 0 item.
    if (count < 2 || count > 9) count = 1;
    Label1->setText(QString::fromStdString(prompt));
    makeItems(count);
    layOut(count);
    // The place of the last closing wins over the given position.
    if (lastPlace_)
        placeDialog(*this, *lastPlace_);
    else if (position)
        placeDialog(*this, *position);
    // Reset so that closing without a click returns 0.
    result_ = 0;
    // The group has the focus on its first item, which stays unchosen.
    RadioGroup1->findChild<QRadioButton*>()->setFocus();
    exec();
    return result_;
}

// Items "1".."N" and then "0" in one row, none chosen.
void TForm28::makeItems(int count) {
    for (auto* old : RadioGroup1->findChildren<QRadioButton*>())
        delete old;
    auto* row = static_cast<QGridLayout*>(RadioGroup1->layout());
    for (int i = 0; i <= count; ++i) {
        const int number = i < count ? i + 1 : 0;
        auto* item = new QRadioButton(QString::number(number), RadioGroup1);
        connect(item, &QRadioButton::clicked, this, [this, number] {
            result_ = number;
            accept();
        });
        row->addWidget(item, 0, i);
    }
}

void TForm28::layOut(int count) {
    const DialogScale s = DialogScale::forScreen(ScreenMetrics::primary());
    // Each item gets one eighth of the scaled group width: count 3 makes four items, half of that
    // width.
    RadioGroup1->setGeometry(s.h(5), 0, s.h(GroupWidth) / 8 * (count + 1), s.v(GroupHeight));
    Label1->adjustSize();
    Label1->move(s.h(5), RadioGroup1->geometry().bottom() + s.v(10));
    const int right = std::max(RadioGroup1->geometry().right(), Label1->geometry().right());
    const int width = right + s.h(10);
    const int height = Label1->geometry().bottom() + s.v(15);
    setFixedSize(std::max(width, captionWidth(*this)), height);
}

void TForm28::done(int result) {
    // Stored before closing on every way out, whether a click, Esc or the window's close.
    lastPlace_ = pos();
    QDialog::done(result);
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
