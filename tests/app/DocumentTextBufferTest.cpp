/*
 * Checks that DocumentTextBuffer presents a QTextEdit's text as numbered lines that scripts can
 * read and change, and that an Interpreter run over that buffer writes its result lines into the
 * editor itself.
 */
#include "app/DocumentTextBuffer.h"
#include "graphics/RecordingCanvas.h"
#include "script/Interpreter.h"

#include <QApplication>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace quandril;

namespace {

std::string documentText(QTextEdit& edit) {
    return edit.toPlainText().toStdString();
}

} // namespace

// The editor's document seen as lines must behave like the batch runner's
// buffer, or scripts would run differently in the window.
TEST(DocumentTextBuffer, EditsLinesLikeAList) {
    QTextEdit edit;
    edit.setPlainText("a\nb\nc");
    DocumentTextBuffer text(edit);
    EXPECT_EQ(text.lineCount(), 3);
    EXPECT_EQ(text.line(1), "b");
    text.setLine(1, "B B");
    text.insertLine(1, "x");
    // After the insert above there are four lines (a, x, B B, c), so index 4 is one past the last
    // line and appends "end.".
    text.insertLine(4, "end.");
    EXPECT_EQ(documentText(edit), "a\nx\nB B\nc\nend.");
    text.removeLine(4);
    text.removeLine(0);
    EXPECT_EQ(documentText(edit), "x\nB B\nc");
    text.setCaret(2, 1);
    EXPECT_EQ(text.caretLine(), 2);
    EXPECT_EQ(text.caretColumn(), 1);
}

TEST(DocumentTextBuffer, RunsAScriptWithResultLines) {
    QTextEdit edit;
    edit.setPlainText("begin\nA(-2,1)\nB(7,5)\nGER(A,B)\nend.");
    DocumentTextBuffer text(edit);
    Host host;
    RecordingCanvas canvas;
    Interpreter in(text, host, canvas);
    text.setCaret(0, 0);
    in.RunScript();
    // The GER result and its k and d lines land after the GER line and before "end."; k is also
    // read back as a variable.
    EXPECT_EQ(documentText(edit), "begin\nA(-2,1)\nB(7,5)\nGER(A,B)\ny = 0.44 * x + 1.89 = 1.89\n"
                                  "    k = 0.44\n    d = 1.89\nend.");
    EXPECT_DOUBLE_EQ(in.variables.of('k'), 0.44);
}

int main(int argc, char** argv) {
    // The offscreen platform lets widgets be created without a display; a platform chosen by the
    // caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
