// The main menu and the menu commands that need neither files nor printing.
#include "app/ErrorMargin.h"
#include "app/GraphicsPanel.h"
#include "app/MessageBoxes.h"
#include "app/QtHost.h"
#include "app/SearchDialog.h"
#include "app/TForm2.h"
#include "editor/EditorAnswers.h"
#include "graphics/GraphicsWindow.h"
#include "script/Interpreter.h"

#include <QFontDialog>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>

namespace quandril {

namespace {

// One row per menu entry; an empty item is a command on the menu bar itself.
// Locked entries are disabled while the library is shown.
struct MenuEntry {
    // The menu-bar title; for a command on the bar itself it is also the action's label and lookup
    // name.
    const char* menu;
    // Null for a command placed directly on the menu bar.
    const char* item;
    // Called without arguments; null when the command is looked up by name in withArguments, or
    // when nothing is connected at all.
    void (TForm2::*action)();
    // Only the bar-level action is collected: for menu items, only the menu's own action, and only
    // from the first entry of that menu.
    bool locked;
};

} // namespace

// Builds the bar in table order, creating each menu the first time one of its entries appears. An
// entry with neither an action nor a withArguments mapping, such as ">>", gets an action with
// nothing connected.
void TForm2::createMenus() {
    static const MenuEntry entries[] = {
        {">>", nullptr, nullptr, false},
        {"Datei", "Neu", &TForm2::newText, true},
        {"Datei", "Öffnen", &TForm2::openFile, true},
        {"Datei", "Anfügen", &TForm2::appendFile, true},
        {"Datei", "Speichern", &TForm2::saveFile, true},
        {"Datei", "Drucken", &TForm2::printText, true},
        {"Datei", "Drucken G", &TForm2::printGraphics, true},
        {"Datei", "Demos", &TForm2::loadDemos, true},
        {"Datei", "Exit", nullptr, true},
        {"Bearbeiten", "Schrift setzen", &TForm2::setSelectionFont, true},
        {"Bearbeiten", "Markieren", &TForm2::selectAll, true},
        {"Bearbeiten", "Suchen", nullptr, true},
        {"Bearbeiten", "Ersetzen", nullptr, true},
        {"Bearbeiten", "Nummerieren", &TForm2::renumberHeaderMarks, true},
        {"Bearbeiten", "Tabs löschen", &TForm2::removeTabs, true},
        {"Bearbeiten", "Linker Rand", &TForm2::shiftLeftMargin, true},
        {"Bearbeiten", "Komprimieren", &TForm2::compressText, true},
        {"Bearbeiten", "Dezimalstellen", &TForm2::setDecimalPlaces, true},
        {"Skript_ausführen", nullptr, &TForm2::runScriptAtCaret, true},
        {"Demo1", nullptr, nullptr, true},
        {"Demo2", nullptr, nullptr, true},
        {"Demo3", nullptr, nullptr, true},
        {"Bibliothek_ein/aus", nullptr, &TForm2::toggleLibrary, false},
        {"Hilfe_ein/aus", nullptr, &TForm2::toggleHelp, true},
        {"Grafik", "Als PNG speichern", nullptr, true},
        {"Grafik", "Als PDF speichern", nullptr, true},
        {"Grafik", "Als JPEG speichern", nullptr, true},
    };
    // Entries whose action needs an argument.
    const std::map<QString, std::function<void()>> withArguments = {
        {"Exit", [this] { close(); }},
        {"Suchen", [this] { openSearch(false); }},
        {"Ersetzen", [this] { openSearch(true); }},
        {"Demo1", [this] { loadDemo(1); }},
        {"Demo2", [this] { loadDemo(2); }},
        {"Demo3", [this] { loadDemo(3); }},
        {"Als PNG speichern", [this] { exportPicture("PNG-Dateien (*.png)", "png"); }},
        {"Als PDF speichern", [this] { exportPicture("PDF-Dateien (*.pdf)", "pdf"); }},
        {"Als JPEG speichern", [this] { exportPicture("JPG-Dateien (*.jpg)", "jpg"); }},
    };
    // Keyed by title, so later entries of a menu reuse the QMenu made for its first entry.
    std::map<QString, QMenu*> menus;
    for (const MenuEntry& entry : entries) {
        // The item text, or the menu text for bar commands, is both the label and the
        // withArguments key; for example, "Demo2" finds loadDemo(2).
        const QString name = QString::fromUtf8(entry.item ? entry.item : entry.menu);
        std::function<void()> run;
        // A member pointer wins, and only entries without one consult the map; an entry in neither
        // leaves run empty and gets no connection.
        if (entry.action)
            run = [this, action = entry.action] { (this->*action)(); };
        else if (auto it = withArguments.find(name); it != withArguments.end())
            run = it->second;
        QAction* action = nullptr;
        if (entry.item) {
            // operator[] inserts a null pointer for a new title, which the check below replaces
            // through the reference.
            QMenu*& menu = menus[entry.menu];
            if (!menu) {
                menu = menuBar()->addMenu(QString::fromUtf8(entry.menu));
                menu->menuAction()->setObjectName(QString::fromUtf8(entry.menu));
                if (entry.locked) lockedActions_.append(menu->menuAction());
            }
            action = menu->addAction(name);
        } else {
            action = menuBar()->addAction(name);
            if (entry.locked) lockedActions_.append(action);
        }
        // Object names equal the labels, so an action can be looked up by its text.
        action->setObjectName(name);
        // While a script runs the menus wait; the runner lets events through.
        if (run)
            connect(action, &QAction::triggered, this, [this, run] {
                // running_ is read when the action fires, so a command chosen while it is set does
                // nothing.
                if (!running_) run();
            });
    }
}

// Stops if the user keeps the text. Otherwise it resets text, character format, font, modified
// flag, error margin and graphics, then shows the file name.
void TForm2::newText() {
    hideHelp();
    if (!mayDiscardText()) return;
    RichEdit1->clear();
    RichEdit1->setCurrentCharFormat(QTextCharFormat());
    const QScreen* screen = this->screen();
    QFont font = defaultEditorFont_;
    // The size depends on the current screen's height and logical DPI; the face comes from
    // defaultEditorFont_.
    font.setPointSize(EditorFontSize(screen->geometry().height(), screen->logicalDotsPerInch()));
    RichEdit1->setFont(font);
    RichEdit1->document()->setDefaultFont(font);
    // Reset after the edits above, so the emptied text does not count as an unsaved change for
    // mayDiscardText.
    RichEdit1->document()->setModified(false);
    errorMargin_->clear();
    clearAndHideGraphics();
    showFileName();
    RichEdit1->setFocus();
}

void TForm2::loadDemos() {
    if (!mayDiscardText()) return;
    replaceText(RichEdit4->toPlainText());
    RichEdit1->setFocus();
}

// number must be 1, 2 or 3, selecting Memo2, Memo3 or Memo4.
void TForm2::loadDemo(int number) {
    if (!mayDiscardText()) return;
    const QPlainTextEdit* demos[] = {Memo2, Memo3, Memo4};
    replaceText(demos[number - 1]->toPlainText());
    RichEdit1->setFocus();
}

void TForm2::setSelectionFont() {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, RichEdit1->currentFont(), this, "Schrift");
    // Cancelling the font dialog changes nothing.
    if (!ok) return;
    QTextCharFormat format;
    format.setFont(font);
    RichEdit1->textCursor().mergeCharFormat(format);
    // Merged into both the selection and the current format, so the next typed text also uses the
    // font.
    RichEdit1->mergeCurrentCharFormat(format);
}

void TForm2::selectAll() {
    RichEdit1->selectAll();
}

void TForm2::openSearch(bool replacing) {
    // One dialog each for find and replace, created on first use and stored through the reference,
    // so text and options persist between openings.
    SearchDialog*& dialog = replacing ? ReplaceDialog1 : FindDialog1;
    if (!dialog) dialog = new SearchDialog(*RichEdit1, replacing, this);
    dialog->adjustSize();
    const QPoint centre = RichEdit1->mapToGlobal(RichEdit1->rect().center());
    // Puts the dialog's middle on the editor's middle; for example, a 300×120 dialog over centre
    // (800,500) moves to (650,440).
    dialog->move(centre - QPoint(dialog->width() / 2, dialog->height() / 2));
    dialog->show();
    dialog->raise();
}

void TForm2::compressText() {
    interpreter_->Compress(0, false, false);
    Panel3->hide();
}

void TForm2::setDecimalPlaces() {
    // The current value is prefilled, and Cancel leaves decimalPlaces unchanged.
    const auto answer = host_->inputBox("", " Dezimalstellen (0...14) ",
                                        std::to_string(interpreter_->decimalPlaces));
    if (!answer) return;
    interpreter_->decimalPlaces = editor::ParseDecimalPlaces(*answer);
}

void TForm2::toggleLibrary() {
    hideHelp();
    // Leaving library mode needs no confirmation; entering it asks whether the editor text may be
    // discarded.
    if (!libraryMode_ && !mayDiscardText()) return;
    setLibraryMode(!libraryMode_);
}

void TForm2::toggleHelp() {
    Memo1->setVisible(!Memo1->isVisible());
    if (Memo1->isVisible()) {
        Memo1->raise();
        // Panel3, when visible, is raised again so it stays above the help.
        if (Panel3->isVisible()) Panel3->raise();
    }
}

} // namespace quandril
