#pragma once
#include "app/WindowMetrics.h"

#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QTextEdit;
class QKeyEvent;

namespace quandril {

class DocumentTextBuffer;
class ErrorMargin;
class GraphicsPanel;
class Interpreter;
class QtHost;
class RasterCanvas;
class SearchDialog;
struct KeyBinding;

// The main window: the script editor RichEdit1 with its status labels, the
// graphics panel Panel3 floating over the editor's right quarter, the library
// list RichEdit3 and the help text Memo1 in the editor's place.
class TForm2 : public QMainWindow {
public:
    explicit TForm2(const WindowMetrics& metrics);
    ~TForm2() override;

    // Opens a file named on the command line or passed on by a second start.
    void openNamedFile(const QString& path);
    // The folder the open and save dialogs start in.
    void setDialogFolder(const QString& folder);
    // Where the data tree lies, for the commands that read or write files.
    void setDataRoot(const QString& root);

    // The state the keys and menus change, open for tests.
    Interpreter& interpreter() { return *interpreter_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // --- construction (TForm2.cpp)
    void createControls();
    void createLabels(QWidget* panel);
    void connectHost();
    void loadResources();
    void placeOverlays();
    void placeGraphicsPanel();
    void computeEndMessagePos();

    // --- shared operations (TForm2.cpp)
    void setCaret(int line, int column);
    void showCaretPosition();
    void showFileName();
    void hideHelp();
    void refreshGraphics();
    // Neu, Öffnen and Anfügen start without a picture: cleared and hidden.
    void clearAndHideGraphics();
    void showGraphicsPanel();
    // Asks "Änderungen speichern?"; false when the user cancels.
    bool mayDiscardText();
    void replaceText(const QString& text);
    // One undoable step, so the old text and its formats come back with undo.
    void replaceWholeText(const std::string& text);
    QString editorText() const;
    void replaceSelection(const std::string& text);
    std::string selectedLines() const;
    void message(const QString& text, const QString& caption = "QUANDRIL");
    void showEndMessage();
    void setLibraryMode(bool on);
    void setEditorLocked(bool locked);

    // --- the interpreter (TForm2.cpp)
    void interpret(const std::function<void()>& work);
    void executeCaretLine();
    void runScriptAtCaret();
    void runScript();
    void markFailedLine(int lineNumber);

    // --- menus (MainMenu.cpp)
    void createMenus();
    void newText();
    void loadDemos();
    void loadDemo(int number);
    void setSelectionFont();
    void selectAll();
    void compressText();
    void setDecimalPlaces();
    void toggleLibrary();
    void toggleHelp();

    // --- text operations of menus and keys (TextCommands.cpp)
    void renumberHeaderMarks();
    void removeTabs();
    void shiftLeftMargin();
    void toTextLineCommands();
    void fromTextLineCommands();
    void appendCharacterTable();
    void insertCharacterPalette();
    void insertSelectFragment();
    void markedNumberStatistics();
    void loadSpecialCharacters();
    void deleteCaretLine();
    void insertPageMark();

    // --- find and replace (MainMenu.cpp)
    void openSearch(bool replacing);

    // --- keys and mouse (EditorKeys.cpp)
    static const std::vector<KeyBinding>& keyTable();
    bool handleKey(QKeyEvent* key, unsigned place);
    bool handleMouse(QObject* watched, QEvent* event);
    void toggleGraphics();
    void printOrSavePicture();
    void loadPicture();
    void toggleSaveInsteadOfPrint();
    void openCalculator();
    void unassignedKey();
    void standardGraphicsFont();
    void largerGraphicsFont();
    void smallerGraphicsFont();
    void showGraphicsFontSize();
    void toggleBold();
    void showWorldCoordinates(QPoint pixel, QPoint globalPos);
    void runLibraryScript(int lineIndex);

    // --- files (TForm2Files.cpp)
    void openFile();
    void appendFile();
    void saveFile();
    bool openProcedure();
    bool loadFile(const QString& path);
    void takeFileNameFrom(const QString& path);
    std::optional<QString> askSaveName();

    // --- printing and pictures (TForm2Printing.cpp)
    void printText();
    void printGraphics();
    void printLibrary();
    void printPictureFromPause(const std::string& caption);
    void savePicture();
    void exportPicture(const QString& filter, const QString& suffix);

    WindowMetrics metrics_;
    QWidget* Panel1;
    QTextEdit* RichEdit1;
    QTextEdit* RichEdit3;
    QTextEdit* RichEdit4;
    QPlainTextEdit* Memo1;
    QPlainTextEdit* Memo2;
    QPlainTextEdit* Memo3;
    QPlainTextEdit* Memo4;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label14;
    GraphicsPanel* Panel3;
    QList<QAction*> lockedActions_;
    SearchDialog* FindDialog1 = nullptr;
    SearchDialog* ReplaceDialog1 = nullptr;
    ErrorMargin* errorMargin_ = nullptr;

    std::unique_ptr<RasterCanvas> canvas_;
    std::unique_ptr<DocumentTextBuffer> text_;
    std::unique_ptr<QtHost> host_;
    std::unique_ptr<Interpreter> interpreter_;

    QString folder_;
    QString fileName_;
    QString extension_;
    bool folderChosen_ = false;
    bool libraryMode_ = false;
    bool running_ = false;
    QString dataRoot_;
    QPoint panelPos_;
    QPoint endMessagePos_;
    QFont defaultEditorFont_;
};

} // namespace quandril
