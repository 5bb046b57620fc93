#include "WindowDriver.h"

#include "app/HeldKeys.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace quandril::testing {

DialogAnswers::DialogAnswers() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { answerActiveDialog(); });
    timer_.start(5);
}

void DialogAnswers::answerActiveDialog() {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || dialog->property("answered").toBool() || !dialog->isVisible()) return;
    dialog->setProperty("answered", true);
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
        seen << box->text();
    else if (auto* input = qobject_cast<QInputDialog*>(dialog))
        seen << input->labelText();
    else
        seen << dialog->windowTitle();
    Answer answer = [](QWidget* d) {
        if (auto* box = qobject_cast<QMessageBox*>(d)) {
            for (auto button : {QMessageBox::Ok, QMessageBox::Yes})
                if (box->button(button)) return box->button(button)->click();
        }
        if (auto* plain = qobject_cast<QDialog*>(d)) plain->accept();
    };
    if (!answers_.empty()) {
        answer = std::move(answers_.front());
        answers_.pop_front();
    }
    // Answer after the dialog has entered its own event loop.
    QTimer::singleShot(0, dialog, [dialog, answer] { answer(dialog); });
}

DialogAnswers::Answer DialogAnswers::click(const QString& buttonText) {
    return [buttonText](QWidget* dialog) {
        for (auto* button : dialog->findChildren<QAbstractButton*>())
            if (button->text().remove('&') == buttonText) return button->click();
        ADD_FAILURE() << "no button " << buttonText.toStdString();
        static_cast<QDialog*>(dialog)->reject();
    };
}

DialogAnswers::Answer DialogAnswers::type(const QString& text) {
    return [text](QWidget* dialog) {
        if (auto* input = qobject_cast<QInputDialog*>(dialog))
            input->setTextValue(text);
        else if (auto* edit = dialog->findChild<QLineEdit*>())
            edit->setText(text);
        static_cast<QDialog*>(dialog)->accept();
    };
}

// The dialog's file list fills in the background, so the choice is
// repeated until the dialog takes it and closes.
DialogAnswers::Answer DialogAnswers::chooseFile(const QString& path) {
    return [path](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr) << "expected a file dialog";
        auto* retry = new QTimer(files);
        QObject::connect(retry, &QTimer::timeout, files, [files, path] {
            // selectFile leaves a focused name field alone, so type the path.
            if (auto* name = files->findChild<QLineEdit*>("fileNameEdit"))
                name->setText(path);
            else
                files->selectFile(path);
            static_cast<QDialog*>(files)->accept();
        });
        retry->start(20);
    };
}

DialogAnswers::Answer DialogAnswers::cancel() {
    return [](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); };
}

WindowDriver::WindowDriver() {
    HeldKeys::instance().clear();
    qApp->installEventFilter(&HeldKeys::instance());
    WindowMetrics metrics;
    metrics.pixelSize = 300;
    window_ = std::make_unique<TForm2>(metrics);
    window_->show();
    QApplication::setActiveWindow(window_.get());
    editor().setFocus();
    QApplication::processEvents();
}

WindowDriver::~WindowDriver() {
    editor().document()->setModified(false);
    window_.reset();
    qApp->removeEventFilter(&HeldKeys::instance());
    HeldKeys::instance().clear();
}

QTextEdit& WindowDriver::editor() {
    return *control<QTextEdit>("RichEdit1");
}

void WindowDriver::setText(const QString& text) {
    editor().setPlainText(text);
    caretTo(0);
}

QString WindowDriver::text() {
    return editor().toPlainText();
}

void WindowDriver::caretTo(int line) {
    QTextCursor cursor(editor().document()->findBlockByNumber(line));
    editor().setTextCursor(cursor);
}

void WindowDriver::selectLines(int first, int last) {
    QTextCursor cursor(editor().document()->findBlockByNumber(first));
    const QTextBlock end = editor().document()->findBlockByNumber(last);
    cursor.setPosition(end.position() + end.length() - 1, QTextCursor::KeepAnchor);
    editor().setTextCursor(cursor);
}

void WindowDriver::key(int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&editor(), static_cast<Qt::Key>(key), modifiers);
}

void WindowDriver::typeLine(const QString& text) {
    QTest::keyClicks(&editor(), text);
}

void WindowDriver::menu(const char* item) {
    auto* action = window_->findChild<QAction*>(QString::fromUtf8(item));
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
}

bool WindowDriver::pictureDrawn() {
    const QPixmap pixmap = control<QLabel>("Image1")->pixmap();
    const QImage image = pixmap.toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) return true;
    return false;
}

} // namespace quandril::testing
