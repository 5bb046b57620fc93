/*
 * Builds and lays out the main window and holds the operations that the other TForm2 files share.
 * The constructor's order matters: the controls come first because the text buffer wraps
 * RichEdit1, the interpreter needs the buffer, host and canvas, and connectHost then routes the
 * interpreter's requests back to the window. resizeEvent sizes the editor panel, and placeOverlays
 * lays the help text, the A4 mark, the library list and the graphics panel's place over it.
 * computeEndMessagePos derives where end-of-script boxes appear. interpret brackets each run with
 * running_ and a read-only editor, and closeEvent, openNamedFile and the error margin's unmarking
 * check that flag.
 */
#include "app/TForm2.h"

#include "app/DataFolders.h"
#include "app/DocumentTextBuffer.h"
#include "app/EditorFiles.h"
#include "app/ErrorMargin.h"
#include "app/GraphicsPanel.h"
#include "app/HeldKeys.h"
#include "app/MessageBoxes.h"
#include "app/QtHost.h"
#include "app/ScriptHighlighter.h"
#include "raster/RasterCanvas.h"
#include "script/Interpreter.h"

#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

namespace quandril {

namespace {

const QColor WindowColour(80, 100, 130);
const QColor HelpColour(230, 250, 240);
// The graphics panel's top edge in the central widget, used by placeOverlays.
constexpr int PanelTop = 16;

// Reads a Qt resource as UTF-8; a resource that cannot be opened gives an empty string.
QString resourceText(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// A plain-text holder that stays hidden; loadResources fills these with the demo texts.
QPlainTextEdit* hiddenMemo(QWidget* parent, const char* name) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->hide();
    return memo;
}

// Status labels are white so they show against the dark window colour set in createControls.
QLabel* statusLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setStyleSheet("color: white");
    return label;
}

} // namespace

TForm2::TForm2(const WindowMetrics& metrics) : metrics_(metrics) {
    setObjectName("TForm2");
    setWindowTitle("QUANDRIL, Programmieren in Mathematik (Version 45.3z)");
    // Must run first: the buffer below wraps RichEdit1, and the later steps use the labels and
    // panels.
    createControls();
    // Gets the same pixel size and device pixel ratio that createControls gives Panel3, so the
    // canvas image fits the panel.
    canvas_ = std::make_unique<RasterCanvas>(metrics_.pixelSize, devicePixelRatio());
    text_ = std::make_unique<DocumentTextBuffer>(*RichEdit1);
    host_ = std::make_unique<QtHost>(this);
    // The interpreter is built after the buffer, host and canvas it takes. interpreter_ is
    // declared last, so it is also destroyed first, before them.
    interpreter_ = std::make_unique<Interpreter>(*text_, *host_, *canvas_);
    // Completes the two-way link: the host can now call back into the interpreter.
    host_->attachInterpreter(*interpreter_);
    interpreter_->drawing.graphicsFontSize = metrics_.standardFontSize;
    interpreter_->drawing.boldSwitch = metrics_.boldSwitch;
    interpreter_->drawing.largeScreen = metrics_.largeScreen;
    // Owned by the document.
    new ScriptHighlighter(RichEdit1->document(), interpreter_->commands());
    connectHost();
    createMenus();
    // Runs after createControls, because it fills RichEdit3, RichEdit4 and Memo1 to Memo4.
    loadResources();
    // Gives Panel3 the empty canvas image at once.
    refreshGraphics();
    // Needs interpreter_, which supplies the caret text for Label2.
    showCaretPosition();
    // Without a window manager maximising does nothing, so take the room first.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(Qt::WindowMaximized);
}

// Defaulted here, where the owned types are complete, because the header only forward-declares the
// types its unique_ptr members hold.
TForm2::~TForm2() = default;

void TForm2::createControls() {
    auto* central = new QWidget(this);
    // Without auto-fill, the Window colour set below would not be painted.
    central->setAutoFillBackground(true);
    QPalette windowPalette = central->palette();
    windowPalette.setColor(QPalette::Window, WindowColour);
    central->setPalette(windowPalette);
    setCentralWidget(central);

    Panel1 = new QWidget(central);
    Panel1->setObjectName("Panel1");
    auto* column = new QVBoxLayout(Panel1);
    column->setContentsMargins(4, 2, 4, 4);
    column->setSpacing(2);
    createLabels(Panel1);
    auto* labels = new QHBoxLayout;
    for (QLabel* label : {Label1, Label2, Label6, Label7})
        labels->addWidget(label);
    labels->addStretch(1);
    column->addLayout(labels);
    // Label14 floats above the editor and may reach beyond it.
    Label14->setParent(central);
    // Reserves Label14's height in the column, so the editor starts below where placeOverlays puts
    // the mark.
    column->addSpacing(Label14->sizeHint().height());

    RichEdit1 = new QTextEdit(Panel1);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setAcceptRichText(true);
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    RichEdit1->setTabChangesFocus(false);
    defaultEditorFont_ = QFont("Liberation Mono", metrics_.editorFontSize);
    RichEdit1->setFont(defaultEditorFont_);
    RichEdit1->document()->setDefaultFont(defaultEditorFont_);
    RichEdit1->document()->setDocumentMargin(6);
    QPalette editorPalette = RichEdit1->palette();
    // The editor background takes the palette's tooltip colour.
    editorPalette.setColor(QPalette::Base, editorPalette.color(QPalette::ToolTipBase));
    editorPalette.setColor(QPalette::Text, Qt::black);
    RichEdit1->setPalette(editorPalette);
    // Both the editor and its viewport are filtered, because Qt sends mouse events to the viewport
    // and not to the QTextEdit.
    RichEdit1->installEventFilter(this);
    RichEdit1->viewport()->installEventFilter(this);
    errorMargin_ = new ErrorMargin(*RichEdit1, Panel1);
    auto* editorRow = new QHBoxLayout;
    editorRow->setSpacing(0);
    editorRow->addWidget(errorMargin_);
    editorRow->addWidget(RichEdit1, 1);
    column->addLayout(editorRow, 1);

    // A child of the central widget and not of Panel1, so it stays visible when setLibraryMode
    // hides Panel1.
    RichEdit3 = new QTextEdit(central);
    RichEdit3->setObjectName("RichEdit3");
    RichEdit3->setReadOnly(true);
    RichEdit3->setLineWrapMode(QTextEdit::NoWrap);
    RichEdit3->installEventFilter(this);
    RichEdit3->viewport()->installEventFilter(this);
    RichEdit3->hide();
    RichEdit4 = new QTextEdit(central);
    RichEdit4->setObjectName("RichEdit4");
    RichEdit4->hide();

    Memo1 = new QPlainTextEdit(central);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setFont(QFont("Liberation Mono", metrics_.editorFontSize));
    QPalette helpPalette = Memo1->palette();
    helpPalette.setColor(QPalette::Base, HelpColour);
    helpPalette.setColor(QPalette::Text, Qt::black);
    Memo1->setPalette(helpPalette);
    Memo1->hide();
    Memo2 = hiddenMemo(central, "Memo2");
    Memo3 = hiddenMemo(central, "Memo3");
    Memo4 = hiddenMemo(central, "Memo4");

    // Outside every layout: it floats over Panel1, and placeGraphicsPanel moves it.
    Panel3 = new GraphicsPanel(central, metrics_.pixelSize, devicePixelRatio());
    Panel3->hide();
    // Moving the panel recomputes where end-of-script boxes appear, so they follow the panel.
    Panel3->onMoved = [this] { computeEndMessagePos(); };
    Panel3->onRightClick = [this](QPoint pixel, QPoint at) { showWorldCoordinates(pixel, at); };

    // Editing a line removes its error mark, but not during a run, so the marks a run sets survive
    // any text changes the script makes.
    connect(RichEdit1->document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int) {
                if (!running_) errorMargin_->unmark(RichEdit1->document()->findBlock(position));
            });
    connect(RichEdit1, &QTextEdit::cursorPositionChanged, this, [this] { showCaretPosition(); });
}

void TForm2::createLabels(QWidget* panel) {
    Label1 = statusLabel(panel, "Label1", "Datei: ");
    Label2 = statusLabel(panel, "Label2", "Spalte/Zeile: 1 / 1");
    Label6 = statusLabel(panel, "Label6", "<Zum Textanfang>");
    Label7 = statusLabel(panel, "Label7", "<Grafik E/A>");
    for (QLabel* link : {Label6, Label7}) {
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }
    // Room for about 30 and 14 'M' widths, so the file name and caret position do not make the row
    // jump as they change.
    Label1->setMinimumWidth(QFontMetrics(Label1->font()).horizontalAdvance("M") * 30);
    Label2->setMinimumWidth(QFontMetrics(Label2->font()).horizontalAdvance("M") * 14);
    const QFont marginFont("Liberation Sans", 12);
    // Indented by the width of the blanks that put the mark where an A4 line
    // of the editor text ends.
    Label14 = statusLabel(panel, "Label14", "]< A4-Rand");
    Label14->setFont(marginFont);
    // The indent is the width of a4Blanks spaces in the label's own font. For example, a4Blanks 80
    // indents by the width of 80 blanks in 12 pt Liberation Sans.
    Label14->setIndent(QFontMetrics(marginFont).horizontalAdvance(QString(metrics_.a4Blanks, ' ')));
    Label14->adjustSize();
}

// The host reaches the window only through these lambdas. They capture this, which holds because
// host_ is owned by the window.
void TForm2::connectHost() {
    host_->isGraphicsVisible = [this] { return Panel3->isVisible(); };
    host_->onRefresh = [this] { refreshGraphics(); };
    host_->onShowGraphics = [this] { showGraphicsPanel(); };
    host_->onSavePicture = [this] { savePicture(); };
    host_->onPrintPicture = [this](const std::string& caption) { printPictureFromPause(caption); };
    // Gives the position computeEndMessagePos last stored.
    host_->dialogPosition = [this] { return endMessagePos_; };
    host_->isLibraryOpen = [this] { return libraryMode_; };
    host_->onLineFailed = [this](int lineNumber, const std::string&) {
        markFailedLine(lineNumber);
    };
    // Resolves a name to a subfolder of dataRoot_, so setDataRoot must run before a script uses
    // files.
    host_->dataFolderOf = [this](const std::string& name) {
        return DataSubFolder(dataRoot_, QString::fromStdString(name)).toStdString();
    };
}

// Help text, demos and library come compiled in; a missing one leaves its
// control empty.
void TForm2::loadResources() {
    Memo1->setPlainText(resourceText(":/help.txt"));
    RichEdit4->setPlainText(resourceText(":/demos/collection.txt"));
    Memo2->setPlainText(resourceText(":/demos/demo1.txt"));
    Memo3->setPlainText(resourceText(":/demos/demo2.txt"));
    Memo4->setPlainText(resourceText(":/demos/demo3.txt"));
    QString error;
    // The error text is ignored; a failed load leaves the list empty.
    LoadScriptFile(":/library/index.rtf", *RichEdit3->document(), error);
    QTextCursor all(RichEdit3->document());
    all.select(QTextCursor::Document);
    QTextCharFormat size;
    size.setFontPointSize(10);
    // Every character is forced to 10 pt, whatever sizes the loaded file carried.
    all.mergeCharFormat(size);
    // Moves the cursor to the start so the list shows from its top.
    RichEdit3->moveCursor(QTextCursor::Start);
}

void TForm2::setDialogFolder(const QString& folder) {
    folder_ = folder;
}

void TForm2::setDataRoot(const QString& root) {
    dataRoot_ = root;
}

// The editor leaves room on its right for the part of the graphics panel
// that does not cover its right quarter, so the panel never squeezes it.
void TForm2::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    QWidget* area = centralWidget();
    const int width = area->width();
    const int panelWidth = Panel3->width();
    // The factor 4/3 makes the panel cover the editor's right quarter. For example, width 1200 and
    // panel 400 give (1200-400-8)*4/3 = 1056. Three quarters of 1056 is 792, where the panel
    // starts, so it ends at 1192. The clamp keeps at least half the width.
    const int editorWidth =
        std::clamp(static_cast<int>((width - panelWidth - 8) * 4 / 3), width / 2, width);
    Panel1->setGeometry(0, 0, editorWidth, area->height());
    // The overlays depend on the editor's new size, so they are placed after it.
    placeOverlays();
}

void TForm2::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only at show time are the final geometries known for the first placement.
    placeGraphicsPanel();
    RichEdit1->setFocus();
}

void TForm2::placeOverlays() {
    // Forces the layout to apply Panel1's new geometry, so RichEdit1's position and size below are
    // current.
    Panel1->layout()->activate();
    const QRect editor(RichEdit1->mapTo(centralWidget(), QPoint(0, 0)), RichEdit1->size());
    Memo1->setGeometry(editor);
    Label14->move(editor.left(), editor.top() - Label14->height() - 2);
    // The panel covers the mark where the two overlap.
    Label14->stackUnder(Panel3);
    // Three quarters across the editor. For example, an editor at x 4 and 1048 wide gives 4 + 786
    // = 790.
    const int left = editor.left() + static_cast<int>(std::lround(0.75 * editor.width()));
    // The list takes the editor panel's place up to the graphics panel.
    RichEdit3->setGeometry(editor.left(), 4, left - editor.left() - 4, Panel1->height() - 8);
    panelPos_ = QPoint(left, PanelTop);
    // A visible panel keeps its current place; only a hidden one moves to the new spot.
    if (!Panel3->isVisible()) placeGraphicsPanel();
}

void TForm2::placeGraphicsPanel() {
    Panel3->move(panelPos_);
    computeEndMessagePos();
}

void TForm2::computeEndMessagePos() {
    const QPoint topLeft = Panel3->mapToGlobal(QPoint(0, 0));
    // 5 pixels left of the panel and 50 below its bottom edge.
    QPoint pos(topLeft.x() - 5, topLeft.y() + Panel3->height() + 50);
    if (QScreen* screen = this->screen()) {
        // Shrinks the screen by 200 by 120 so a box placed there stays on screen. The std::max
        // calls keep each clamp's upper bound at or above its lower one on very small screens, as
        // std::clamp needs.
        const QRect room = screen->availableGeometry().adjusted(0, 0, -200, -120);
        pos.setX(std::clamp(pos.x(), room.left(), std::max(room.left(), room.right())));
        pos.setY(std::clamp(pos.y(), room.top(), std::max(room.top(), room.bottom())));
    }
    endMessagePos_ = pos;
}

void TForm2::setCaret(int line, int column) {
    // Takes 1-based values and passes 0-based ones. The line is clamped into the text:
    // setCaret(500, 1) in a 20-line text goes to line index 19, and an empty text gives 0. The
    // column is only shifted.
    text_->setCaret(std::max(0, std::min(line - 1, text_->lineCount() - 1)), column - 1);
    RichEdit1->ensureCursorVisible();
}

void TForm2::showCaretPosition() {
    Label2->setText(QString::fromStdString(interpreter_->ShowCaretPosition()));
}

void TForm2::showFileName() {
    Label1->setText("Datei: " + fileName_);
}

void TForm2::hideHelp() {
    Memo1->hide();
}

void TForm2::refreshGraphics() {
    Panel3->showPicture(canvas_->image());
}

// Clears the canvas and refreshes, so the next time the panel is shown it holds a blank image.
void TForm2::clearAndHideGraphics() {
    Panel3->hide();
    ClearPicture(*interpreter_);
    refreshGraphics();
}

void TForm2::showGraphicsPanel() {
    Panel3->show();
    Panel3->raise();
    // The picture widget inside the panel is shown as well as the panel itself.
    Panel3->picture()->show();
}

bool TForm2::mayDiscardText() {
    // Unchanged or whitespace-only text is dropped without asking.
    if (!RichEdit1->document()->isModified() || editorText().trimmed().isEmpty()) return true;
    const auto answer =
        ShowMessageBox(this, "Änderungen speichern?", "Frage", QMessageBox::Question,
                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::No) return true;
    if (answer != QMessageBox::Yes) return false;
    saveFile();
    // Yes counts only if saving cleared the modified flag; a cancelled save dialog or a failed
    // write keeps the text.
    return !RichEdit1->document()->isModified();
}

void TForm2::replaceText(const QString& text) {
    RichEdit1->setPlainText(text);
    // Loaded text counts as unchanged, and old error marks no longer fit, so both are reset.
    RichEdit1->document()->setModified(false);
    errorMargin_->clear();
    setCaret(1, 1);
}

void TForm2::replaceWholeText(const std::string& text) {
    QTextCursor all(RichEdit1->document());
    all.select(QTextCursor::Document);
    // The document then counts as modified.
    all.insertText(QString::fromStdString(text));
}

QString TForm2::editorText() const {
    return RichEdit1->toPlainText();
}

std::string TForm2::selectedLines() const {
    QString selected = RichEdit1->textCursor().selectedText();
    // selectedText separates paragraphs with U+2029, which the interpreter would not see as line
    // breaks.
    selected.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
    return selected.toStdString();
}

void TForm2::replaceSelection(const std::string& text) {
    // Replaces the selection, or inserts at the caret when nothing is selected.
    RichEdit1->textCursor().insertText(QString::fromStdString(text));
    RichEdit1->setFocus();
}

void TForm2::message(const QString& text, const QString& caption) {
    ShowMessageBox(this, text, caption);
}

void TForm2::showEndMessage() {
    ShowMessageBox(this, "Skript-Ende", "QUANDRIL", QMessageBox::NoIcon, QMessageBox::Ok,
                   endMessagePos_);
}

void TForm2::setEditorLocked(bool locked) {
    for (QAction* action : lockedActions_)
        action->setEnabled(!locked);
    for (QLabel* label : {Label1, Label2, Label6})
        label->setVisible(!locked);
}

// Swaps the editor panel for the library list and hides the graphics panel either way. Leaving the
// library puts the caret back at the top.
void TForm2::setLibraryMode(bool on) {
    libraryMode_ = on;
    setEditorLocked(on);
    for (QLabel* label : {Label7, Label14})
        label->setVisible(!on);
    Panel1->setVisible(!on);
    Panel3->hide();
    RichEdit3->setVisible(on);
    if (on) {
        RichEdit3->raise();
        RichEdit3->setFocus();
        return;
    }
    setCaret(1, 1);
    RichEdit1->setFocus();
}

// The text stays read-only, and keys and menus wait, while the interpreter
// lets the window process events, so nothing but the held keys reaches it.
void TForm2::interpret(const std::function<void()>& work) {
    // running_ is set before the work, so contentsChange keeps the error marks and closeEvent
    // refuses to close. The picture is refreshed afterwards to show the final canvas.
    running_ = true;
    RichEdit1->setReadOnly(true);
    work();
    RichEdit1->setReadOnly(false);
    running_ = false;
    refreshGraphics();
}

void TForm2::executeCaretLine() {
    // Runs only the line under the caret.
    interpret([this] { interpreter_->ExecuteF1(text_->caretLine()); });
}

void TForm2::runScript() {
    // Clears the old marks first, so only this run's failures show; onLineFailed marks them.
    errorMargin_->clear();
    interpret([this] { interpreter_->RunScript(); });
}

void TForm2::runScriptAtCaret() {
    hideHelp();
    runScript();
    showEndMessage();
    RichEdit1->setFocus();
    QTextCursor cursor = RichEdit1->textCursor();
    cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 3);
    RichEdit1->setTextCursor(cursor);
}

void TForm2::markFailedLine(int lineNumber) {
    errorMargin_->mark(RichEdit1->document()->findBlockByNumber(lineNumber - 1));
}

void TForm2::closeEvent(QCloseEvent* event) {
    if (running_) {
        // A run must end first; holding Esc ends it at the next line.
        HeldKeys::instance().hold(HeldKey::Esc);
        // The window stays open; closing again after the run ends goes on as usual.
        event->ignore();
        return;
    }
    // Cancel in the save question keeps the window open.
    if (!mayDiscardText()) {
        event->ignore();
        return;
    }
    hideHelp();
    Panel3->hide();
    event->accept();
}

} // namespace quandril
