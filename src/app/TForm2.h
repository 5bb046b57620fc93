#pragma once
#include <QMainWindow>
#include <memory>

class QPlainTextEdit;
class QLabel;
class QFrame;

namespace quandril {

class RasterCanvas;
class DocumentTextBuffer;
class QtHost;
class Interpreter;

// The main window: the script editor with the graphics panel beside it.
class TForm2 : public QMainWindow {
public:
    TForm2();
    ~TForm2() override;

    bool loadScript(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void executeCaretLine();
    void runScript();
    void refreshGraphics();
    void savePicture();
    void printPictureFromPause(const std::string& caption);

    QPlainTextEdit* RichEdit1;
    QFrame* Panel3;
    QLabel* Image1;
    std::unique_ptr<RasterCanvas> canvas_;
    std::unique_ptr<DocumentTextBuffer> text_;
    std::unique_ptr<QtHost> host_;
    std::unique_ptr<Interpreter> interpreter_;
};

} // namespace quandril
