#pragma once
#include "app/TForm2.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

class QTextEdit;

#include <ostream>

// Readable QString values in test failures.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace quandril::testing {

// Answers the modal dialogs the window opens while a test drives it, in the
// order they appear, and records their texts. A dialog without a queued
// answer is confirmed (OK, Ja, or the default button).
class DialogAnswers {
public:
    using Answer = std::function<void(QWidget* dialog)>;

    DialogAnswers();
    void queue(Answer answer) { answers_.push_back(std::move(answer)); }

    // Ready-made answers.
    static Answer click(const QString& buttonText);
    static Answer type(const QString& text);
    static Answer chooseFile(const QString& path);
    static Answer cancel();

    // Message box texts, input box labels, or the window title of other dialogs.
    QStringList seen;

private:
    void answerActiveDialog();

    QTimer timer_;
    std::deque<Answer> answers_;
};

// The real main window, shown offscreen with a small picture, and the keys
// and mouse of a user.
class WindowDriver {
public:
    WindowDriver();
    ~WindowDriver();

    TForm2& window() { return *window_; }
    QTextEdit& editor();
    template <class T> T* control(const char* name) { return window_->findChild<T*>(name); }

    void setText(const QString& text);
    QString text();
    // Puts the caret at the start of the (0-based) line.
    void caretTo(int line);
    // Selects whole lines first..last (0-based).
    void selectLines(int first, int last);
    // Presses and releases a key in the editor.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void typeLine(const QString& text);
    void menu(const char* item);
    // Whether the picture holds anything but white.
    bool pictureDrawn();

    DialogAnswers dialogs;

private:
    std::unique_ptr<TForm2> window_;
};

} // namespace quandril::testing
