/*
 * Wraps the real TForm2 for tests. The constructor clears HeldKeys, installs it as an
 * application-wide filter, shows the window with a 300-pixel picture and focuses the editor. The
 * destructor first checks that no dialog was unexpected and then undoes those steps. The editing
 * helpers find the editor by its object name and place the caret through a QTextCursor on block
 * numbers.
 */
#include "WindowDriver.h"

#include "app/HeldKeys.h"

#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace quandril::testing {

WindowDriver::WindowDriver() {
    HeldKeys::instance().clear();
    qApp->installEventFilter(&HeldKeys::instance());
    WindowMetrics metrics;
    metrics.pixelSize = 300;
    window_ = std::make_unique<TForm2>(metrics);
    window_->show();
    QApplication::setActiveWindow(window_.get());
    editor().setFocus();
    // Handles the pending show and focus events before a test sends any keys.
    QApplication::processEvents();
}

WindowDriver::~WindowDriver() {
    // A dialog the watchdog had to close means the window waited on something
    // the test did not expect.
    EXPECT_TRUE(dialogs.unexpected.isEmpty()) << dialogs.unexpected.join(", ").toStdString();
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
    // length() counts the block's trailing separator, so subtracting 1 ends the selection before
    // the last line's break. For example, "abc" at position 10 has length 4, so the selection ends
    // at 13.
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
    // Actions are looked up by object name, so item must be that name and not the menu caption.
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
