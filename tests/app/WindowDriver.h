#pragma once
#include "DialogAnswers.h"
#include "app/TForm2.h"

#include <QApplication>
#include <memory>

class QTextEdit;

namespace quandril::testing {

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
