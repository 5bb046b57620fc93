// Keys and mouse of the main window: the editor, the library list, the
// window itself and the labels. Every key acts when it is released.
#include "app/GraphicsPanel.h"
#include "app/HeldKeys.h"
#include "app/MessageBoxes.h"
#include "app/QtHost.h"
#include "app/TForm2.h"
#include "editor/EditorAnswers.h"
#include "graphics/GraphicsWindow.h"
#include "graphics/GraphicsWindowCommands.h"
#include "script/Interpreter.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QTextBlock>
#include <QTextEdit>
#include <cmath>

namespace quandril {

namespace {

// Bit flags for where a key arrives; a binding lists one or more of them, and handleKey matches
// when its place bit is set.
constexpr unsigned Editor = 1, Library = 2, Window = 4;

constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;

} // namespace

// One row of the key table: the key, the exact Shift and Ctrl state, the places it applies in, and
// the TForm2 member run on release.
struct KeyBinding {
    int key;
    Qt::KeyboardModifiers modifiers; // exactly these of Shift and Ctrl
    unsigned places;
    void (TForm2::*action)();
};

// Built once on first use. A key may appear in several rows with different modifiers or places: F9
// alone runs the statistics in the editor but prints the list in the library. No two rows share
// key, modifiers and a place, so the first match is the only one.
const std::vector<KeyBinding>& TForm2::keyTable() {
    static const std::vector<KeyBinding> table = {
        {Qt::Key_F1, None, Editor, &TForm2::executeCaretLine},
        {Qt::Key_F11, None, Editor, &TForm2::runScriptAtCaret},
        {Qt::Key_F2, None, Editor, &TForm2::appendCharacterTable},
        {Qt::Key_F3, None, Editor | Library, &TForm2::toggleGraphics},
        {Qt::Key_F5, None, Editor | Library | Window, &TForm2::printOrSavePicture},
        {Qt::Key_F5, Ctrl, Editor | Window, &TForm2::loadPicture},
        {Qt::Key_F5, Shift, Editor | Library | Window, &TForm2::toggleSaveInsteadOfPrint},
        {Qt::Key_F7, None, Editor | Window, &TForm2::openCalculator},
        {Qt::Key_F7, Ctrl, Editor, &TForm2::toTextLineCommands},
        {Qt::Key_F7, Shift, Editor, &TForm2::fromTextLineCommands},
        {Qt::Key_F8, Shift, Editor, &TForm2::insertCharacterPalette},
        {Qt::Key_F8, Ctrl, Editor, &TForm2::insertSelectFragment},
        {Qt::Key_F9, None, Editor, &TForm2::markedNumberStatistics},
        {Qt::Key_F9, None, Library, &TForm2::printLibrary},
        {Qt::Key_F9, Ctrl, Editor, &TForm2::loadSpecialCharacters},
        {Qt::Key_F9, Shift, Editor, &TForm2::unassignedKey},
        {Qt::Key_F10, None, Editor | Library, &TForm2::standardGraphicsFont},
        {Qt::Key_F10, Shift, Editor | Library, &TForm2::largerGraphicsFont},
        {Qt::Key_F10, Ctrl, Editor | Library, &TForm2::smallerGraphicsFont},
        {Qt::Key_F12, None, Editor | Library, &TForm2::toggleBold},
        {Qt::Key_Y, Ctrl, Editor, &TForm2::deleteCaretLine},
        {Qt::Key_Return, Ctrl, Editor, &TForm2::insertPageMark},
        {Qt::Key_Enter, Ctrl, Editor, &TForm2::insertPageMark},
    };
    return table;
}

// A bound key's press is swallowed so the control does nothing of its own
// (Ctrl Enter would break the line); the action runs on the release. While a
// script runs, only the held-key tracking sees the keys.
bool TForm2::handleKey(QKeyEvent* key, unsigned place) {
    // Only Shift and Ctrl are compared, so other modifier bits don't prevent a match. Ctrl Shift
    // F5 matches no row, because the modifiers must be equal, not merely included.
    const Qt::KeyboardModifiers modifiers =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    for (const KeyBinding& binding : keyTable()) {
        if (binding.key != key->key() || binding.modifiers != modifiers ||
            !(binding.places & place))
            continue;
        // Auto-repeat releases are skipped, so holding a key runs its action once. The event is
        // still claimed while running_ is set, so the control never acts on a bound key.
        if (key->type() == QEvent::KeyRelease && !key->isAutoRepeat() && !running_)
            (this->*binding.action)();
        return true;
    }
    return false;
}

// Key events of the editor RichEdit1 and the library RichEdit3 go through the key table. An editor
// key release that the table does not claim refreshes the caret position display. Mouse presses go
// to handleMouse, which may swallow them.
bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        const unsigned place = watched == RichEdit1 ? Editor : watched == RichEdit3 ? Library : 0u;
        if (place && handleKey(static_cast<QKeyEvent*>(event), place)) return true;
        if (watched == RichEdit1 && type == QEvent::KeyRelease) showCaretPosition();
        return QMainWindow::eventFilter(watched, event);
    }
    if (type == QEvent::MouseButtonPress && handleMouse(watched, event)) return true;
    return QMainWindow::eventFilter(watched, event);
}

// Keys that reach the window when no control has the focus.
void TForm2::keyPressEvent(QKeyEvent* event) {
    // Presses the table does not claim get the window's default handling.
    if (!handleKey(event, Window)) QMainWindow::keyPressEvent(event);
}

void TForm2::keyReleaseEvent(QKeyEvent* event) {
    if (!handleKey(event, Window)) QMainWindow::keyReleaseEvent(event);
}

// Clicks are ignored while a script runs. A press in the editor refreshes the caret display and
// still reaches the editor. A press in the library runs the script of the clicked line. Label6
// calls setCaret(1, 1) and focuses the editor, and Label7 toggles the graphics panel.
bool TForm2::handleMouse(QObject* watched, QEvent* event) {
    if (running_) return false;
    if (watched == RichEdit1->viewport()) {
        showCaretPosition();
        return false;
    }
    if (watched == RichEdit3->viewport()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        runLibraryScript(RichEdit3->cursorForPosition(mouse->position().toPoint()).blockNumber());
        return true;
    }
    if (watched == Label6) {
        setCaret(1, 1);
        RichEdit1->setFocus();
        return true;
    }
    if (watched == Label7) {
        toggleGraphics();
        return true;
    }
    return false;
}

// Hides help, places the panel and raises it above the editor, then flips its visibility. The
// picture label is shown and the picture refreshed on every call.
void TForm2::toggleGraphics() {
    hideHelp();
    placeGraphicsPanel();
    Panel3->raise();
    Panel3->setVisible(!Panel3->isVisible());
    Panel3->picture()->show();
    refreshGraphics();
}

// Does nothing while the panel is hidden; the switch toggled by Shift F5 chooses between saving a
// picture and printing.
void TForm2::printOrSavePicture() {
    if (!Panel3->isVisible()) return;
    if (interpreter_->drawing.saveInsteadOfPrint)
        savePicture();
    else
        printGraphics();
}

// Needs the visible panel. A cancelled dialog changes nothing, and after a chosen file a failed
// load shows the data error; the panel is redrawn either way.
void TForm2::loadPicture() {
    if (!Panel3->isVisible()) {
        message("Zuerst <Grafik Ein> anklicken !");
        return;
    }
    const QString path = QFileDialog::getOpenFileName(this, "Bild laden", QDir::currentPath(),
                                                      "JPG-Dateien (*.jpg)");
    if (path.isEmpty()) return;
    if (!LoadPictureByKey(*interpreter_, path.toStdString())) ShowDataError(this);
    refreshGraphics();
}

// Switching off only informs. Switching on asks for the first picture number, offering the current
// one; a cancelled input keeps the old number while the switch stays on.
void TForm2::toggleSaveInsteadOfPrint() {
    DrawingState& drawing = interpreter_->drawing;
    if (drawing.saveInsteadOfPrint) {
        drawing.saveInsteadOfPrint = false;
        message("Druckumleitung in JPEG-Bilder: AUS ");
        return;
    }
    drawing.saveInsteadOfPrint = true;
    const auto answer = host_->inputBox("Druckumleitung in JPEG-Bilder: EIN ", "Erste Bildnummer",
                                        std::to_string(drawing.pictureNumber));
    if (answer) drawing.pictureNumber = editor::ParsePictureNumber(*answer);
}

void TForm2::openCalculator() {
    host_->openCalculator();
}

void TForm2::unassignedKey() {
    message("<Shift F9> derzeit unbelegt !");
}

void TForm2::standardGraphicsFont() {
    interpreter_->drawing.graphicsFontSize = metrics_.standardFontSize;
    showGraphicsFontSize();
}

void TForm2::largerGraphicsFont() {
    ++interpreter_->drawing.graphicsFontSize;
    showGraphicsFontSize();
}

void TForm2::smallerGraphicsFont() {
    --interpreter_->drawing.graphicsFontSize;
    showGraphicsFontSize();
}

// Every font size key ends here: the size is applied to the interpreter and reported next to the
// standard size.
void TForm2::showGraphicsFontSize() {
    SetFontSize(*interpreter_, interpreter_->drawing.graphicsFontSize);
    message(" Aktuelle Schriftgröße in Grafiken: " +
            QString::number(interpreter_->drawing.graphicsFontSize) +
            "\n Standard-Schriftgröße in Grafiken: " + QString::number(metrics_.standardFontSize));
}

void TForm2::toggleBold() {
    DrawingState& drawing = interpreter_->drawing;
    // The switch is flipped first, so SetFontBold and the message both see the new state.
    drawing.boldSwitch = !drawing.boldSwitch;
    SetFontBold(*interpreter_, drawing.boldSwitch);
    message(drawing.boldSwitch ? " Fettschrift in Grafik EIN " : " Fettschrift in Grafik AUS ");
}

// Turns the picture pixel into world coordinates and shows them with two decimals at the click's
// screen position, e.g. "P(1.50/-2.00)".
void TForm2::showWorldCoordinates(QPoint pixel, QPoint globalPos) {
    const WorldPoint p = PixelToWorld(*interpreter_, pixel.x(), pixel.y());
    ShowMessageBox(this,
                   "P(" + QString::number(p.x, 'f', 2) + "/" + QString::number(p.y, 'f', 2) + ")",
                   "QUANDRIL", QMessageBox::NoIcon, QMessageBox::Ok, globalPos);
}

// A click into the library list: a line "#N: title" loads script N and runs it.
void TForm2::runLibraryScript(int lineIndex) {
    // Marks at most the first five characters of the clicked line, fewer on shorter lines (length
    // counts the separator, hence minus 1), before checking whether the line names a script.
    const QTextBlock line = RichEdit3->document()->findBlockByNumber(lineIndex);
    QTextCursor mark(line);
    mark.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, std::min(5, line.length() - 1));
    RichEdit3->setTextCursor(mark);
    const auto number = editor::LibraryScriptNumber(line.text().toStdString());
    if (!number) return;
    // The number is checked first, so clicks on lines without one never ask about discarding the
    // editor text.
    if (!mayDiscardText()) return;
    ClearPicture(*interpreter_);
    refreshGraphics();
    const QString name = "skript" + QString::number(*number) + ".txt";
    // Script N comes from the resources under a three-digit zero-padded name, so 7 opens
    // ":/library/007.txt", while the message calls it "skript7.txt".
    QFile script(QString(":/library/%1.txt").arg(*number, 3, 10, QChar('0')));
    Panel1->show();
    RichEdit1->show();
    if (!script.open(QIODevice::ReadOnly)) {
        // The menus stay locked: the list is still shown in place of the editor.
        message(" \"" + name + "\" NICHT gefunden !");
        return;
    }
    // The script replaces the editor text and the editor is locked before the run; showEndMessage
    // follows it.
    replaceText(QString::fromUtf8(script.readAll()));
    setEditorLocked(true);
    runScript();
    showEndMessage();
    // When F5 is still held down at the end of the run and the panel is visible, the picture is
    // printed or saved at once.
    if (HeldKeys::instance().isHeld(HeldKey::F5) && Panel3->isVisible()) printOrSavePicture();
}

} // namespace quandril
