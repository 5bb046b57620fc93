/*
 * Builds the calculator's modal window over a Calculator object and relays the user's actions to
 * it. Fonts and control sizes come from the primary screen's size and pixel density. Keys pressed
 * in any control reach this window's event filter, and a click on the variable list picks a line.
 * Both are turned into calls on the calculator through act, which first hands over the input line
 * and afterwards redraws the input line and the variable list from the calculator's state. While
 * an action runs, busy_ blocks further actions and closing.
 */
#include "calculator/ui/TForm13.h"

#include "dialogs/DialogSupport.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>

#include <array>
#include <cmath>

namespace quandril {

namespace {

// Layout sizes in design units; scaled() multiplies each by the screen's control scale.
constexpr int DesignWidth = 463;
constexpr int DesignHeight = 595;
constexpr int LineHeight = 15;
constexpr int FirstLabelTop = 14;
constexpr int LabelWidth = 322;

const QColor WindowColour(220, 220, 240);

const std::array<const char*, 6> InputHelp = {
    "Formel eingeben und <Enter> oder <F1> drücken.",
    "Formel/Daten speichern mit <F3>,  Einfügen mit <F4>",
    "Mit <F6> die Anzahl der Dezimalstellen festlegen.",
    "Mit <F8> Zahlen summieren. Mit <F9>,<Shift F9> und",
    "<Strg F9>  Anzahl,Summe,Quadratsumme anzeigen.",
    "<F11> = Sqrt, <F12> = ^2  und  <F2> = <Schließen>",
};
const std::array<const char*, 3> FormulaHelp = {
    "Operationen:  + , - , * ,  / , ^ , ( , )    ...mit Dezimalpunkt...",
    "Funktionen:  pi, abs, acos, asin, atan, cos, deg, exp,",
    "fak, gau, log, ln, rad, round, sin, sqr, sqrt, tan, trunc.",
};
// Shift F6 hides and shows these together.
const std::array<const char*, 6> CommandHelp = {
    "Befehle:  pfz (a),  Primfaktorenzerlegung der Zahl a",
    "qua (a,b,c),  Quadratische Gleichung  ax²+bx+c = 0",
    "dif (f(x),n,a),  n-te Ableitung von f(x) in a (n = 0,1,2)",
    "int (f(x),a,b),  bestimtes Integral von f(x) auf [a,b]",
    "nul (f(x),n,a,b), Nullst. der n-ten Abl. von f(x) auf [a,b]",
    "kom (n,k), Kombinationen von k aus n Elementen",
};
const char* const MemoryHelp = "Speicher mit 26 Variable: < a bis z >";
const std::array<const char*, 2> StoreHelp = {
    "Speicherung mit <Variable=Wert> und <Enter>",
    "Externen Taschenrechner aufrufen mit <F10>",
};

// One entry of the key table: a key, its exact modifiers and the calculator action it triggers.
struct KeyBinding {
    int key;
    Qt::KeyboardModifiers modifiers;
    CalculatorKey action;
};

// The first entry whose key and modifiers both match wins. Return, Enter and F1 all evaluate, and
// F6 and F9 mean different actions with Shift or Ctrl.
const std::array<KeyBinding, 14> KeyTable = {{
    {Qt::Key_Return, Qt::NoModifier, CalculatorKey::Evaluate},
    {Qt::Key_Enter, Qt::NoModifier, CalculatorKey::Evaluate},
    {Qt::Key_F1, Qt::NoModifier, CalculatorKey::Evaluate},
    {Qt::Key_F3, Qt::NoModifier, CalculatorKey::StoreText},
    {Qt::Key_F4, Qt::NoModifier, CalculatorKey::InsertStoredText},
    {Qt::Key_F6, Qt::NoModifier, CalculatorKey::DecimalPlaces},
    {Qt::Key_F6, Qt::ShiftModifier, CalculatorKey::ToggleCommands},
    {Qt::Key_F8, Qt::NoModifier, CalculatorKey::AddToSum},
    {Qt::Key_F9, Qt::NoModifier, CalculatorKey::ShowCount},
    {Qt::Key_F9, Qt::ShiftModifier, CalculatorKey::ShowSum},
    {Qt::Key_F9, Qt::ControlModifier, CalculatorKey::ShowSquareSum},
    {Qt::Key_F10, Qt::NoModifier, CalculatorKey::DesktopCalculator},
    {Qt::Key_F11, Qt::NoModifier, CalculatorKey::InsertSqrt},
    {Qt::Key_F12, Qt::NoModifier, CalculatorKey::InsertSquare},
}};

// The desktop calculators tried in turn by F10.
bool startDesktopCalculator() {
    // Each program is tried in turn until one starts. The result is false when none of them can be
    // started.
    for (const char* program : {"gnome-calculator", "kcalc", "galculator", "mate-calc", "xcalc"})
        if (QProcess::startDetached(program, {})) return true;
    return false;
}

// The factor the window's controls grow by on this screen.
double controlScale(const ScreenMetrics& screen) {
    // Worked values: 1920x1080 at 96 dpi (ratio 0.5625) gives 1.25. 1280x1024 at 96 dpi gives
    // 1280/1024 = 1.25. 1280x1024 at 120 dpi gives 96/120 * 1.25 = 1.0.
    const bool standardDpi = std::lround(screen.dotsPerInch) == 96;
    double scale = 1.0;
    if (!standardDpi && screen.ratio() > 0.625) scale *= 96.0 / screen.dotsPerInch;
    if (standardDpi && screen.ratio() <= 0.625) scale *= 120.0 / 96.0;
    if (screen.ratio() > 0.625) scale *= screen.width / 1024.0;
    return scale;
}

QSize windowSize(const ScreenMetrics& screen, double scale) {
    // On screens taller than 0.625 of their width, the window takes 463/1280 and 595/1280 of the
    // screen width. At 1280 pixels wide that is exactly 463x595. Otherwise the design size is
    // scaled, for example 1.25 gives 579x744.
    if (screen.ratio() > 0.625)
        return {static_cast<int>(std::lround(screen.width * DesignWidth / 1280.0)),
                static_cast<int>(std::lround(screen.width * DesignHeight / 1280.0))};
    return {static_cast<int>(std::lround(DesignWidth * scale)),
            static_cast<int>(std::lround(DesignHeight * scale))};
}

// Rounds each design value after scaling, so neighbouring controls can differ from exact
// proportion by a pixel.
QRect scaled(double scale, int x, int y, int width, int height) {
    auto s = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
    return {s(x), s(y), s(width), s(height)};
}

QFont boldFont(double points) {
    QFont font;
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// The help labels' font, made smaller where this system's font is wider than
// the labels' room, so that no help text is cut off.
QFont helpFont(double scale) {
    // Every help text is measured, because the widest one decides whether the font must shrink.
    QFont font = boldFont(8 * scale);
    const QFontMetrics metrics(font);
    int widest = 0;
    auto measure = [&](const auto& texts) {
        for (const char* text : texts)
            widest = std::max(widest, metrics.horizontalAdvance(QString::fromUtf8(text)));
    };
    measure(InputHelp);
    measure(FormulaHelp);
    measure(CommandHelp);
    measure(std::array{MemoryHelp});
    measure(StoreHelp);
    const double room = LabelWidth * scale;
    // Shrinks in proportion, for example a widest text of 400 against 322 of room gives 0.805 of
    // the size.
    if (widest > room) font.setPointSizeF(font.pointSizeF() * room / widest);
    return font;
}

} // namespace

TForm13::TForm13(Calculator& calculator, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowTitleHint),
      calculator_(calculator) {
    setWindowTitle("TAR - Taschenrechner");
    setModal(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, WindowColour);
    setPalette(colours);
    setAutoFillBackground(true);

    // The help font is the dialog's font, so labels built after this line inherit it.
    const ScreenMetrics screen = ScreenMetrics::primary();
    const double scale = controlScale(screen);
    setFont(helpFont(scale));
    buildControls(scale);
    // Screens narrower than 1280 get a larger addition to the input line's and the list's font
    // sizes.
    const bool narrow = screen.width < 1280;
    Edit1->setFont(boldFont(9 * scale + (narrow ? 4 : 2)));
    Memo1->setFont([&] {
        QFont font("Courier New");
        font.setStyleHint(QFont::Monospace);
        font.setBold(true);
        font.setPointSizeF(12 * scale + (narrow ? 2 : 0));
        return font;
    }());
    const QSize size = windowSize(screen, scale);
    // The width never drops below what the caption needs, so the title stays uncut.
    setFixedSize(std::max(size.width(), captionWidth(*this)), size.height());
    Edit1->setText("0");
    // Hands the calculator this file's launcher for external calculator programs.
    calculator_.startDesktopCalculator = startDesktopCalculator;
}

void TForm13::buildControls(double scale) {
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(scaled(scale, 13, 10, 339, 21));

    struct Group {
        int top, height;
    };
    // Each group box spans the input line's width, placed at a design top and height.
    auto group = [&](Group g) {
        auto* box = new QGroupBox(this);
        box->setGeometry(scaled(scale, 13, g.top, 339, g.height));
        return box;
    };
    QGroupBox* input = group({46, 108});
    for (std::size_t i = 0; i < InputHelp.size(); ++i)
        addLabel(input, InputHelp[i], static_cast<int>(i), scale);
    QGroupBox* formulas = group({158, 153});
    for (std::size_t i = 0; i < FormulaHelp.size(); ++i)
        addLabel(formulas, FormulaHelp[i], static_cast<int>(i), scale);
    // The command labels go in the same box as the formula help, below its three rows, and are
    // kept so that they can be shown or hidden together.
    for (std::size_t i = 0; i < CommandHelp.size(); ++i)
        commandLabels_.push_back(
            addLabel(formulas, CommandHelp[i], static_cast<int>(FormulaHelp.size() + i), scale));
    QGroupBox* memory = group({315, 78});
    memoryLabel_ = addLabel(memory, MemoryHelp, 0, scale);
    for (std::size_t i = 0; i < StoreHelp.size(); ++i)
        addLabel(memory, StoreHelp[i], static_cast<int>(i + 1), scale);

    Memo1 = new QTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The list covers the same area as the help group boxes, from 46 down to 393, so when shown it
    // lies over them.
    Memo1->setGeometry(scaled(scale, 13, 46, 339, 347));
    Memo1->hide();
    // Mouse releases on the list's viewport are caught so that a click picks a variable line.
    Memo1->viewport()->installEventFilter(this);

    auto button = [&](const char* caption, int x, int width) {
        auto* b = new QPushButton(caption, this);
        b->setGeometry(scaled(scale, x, 409, width, 27));
        // Leaves no push button as the dialog's default, so Return is left to the key table.
        b->setAutoDefault(false);
        return b;
    };
    clearButton_ = button("Löschen", 13, 98);
    listButton_ = button("Variable/Hilfe", 124, 117);
    closeButton_ = button("Schließen", 254, 98);
    // Both buttons run through act, so they get the current input line and redraw afterwards like
    // a key would.
    connect(clearButton_, &QPushButton::clicked, this,
            [this] { act([this] { calculator_.clearAll(); }); });
    connect(listButton_, &QPushButton::clicked, this,
            [this] { act([this] { calculator_.toggleVariableList(); }); });
    connect(closeButton_, &QPushButton::clicked, this, [this] { close(); });

    // Key preview: the window sees the keys whichever control has the focus.
    for (QWidget* control :
         std::initializer_list<QWidget*>{Edit1, Memo1, clearButton_, listButton_, closeButton_})
        control->installEventFilter(this);
}

QLabel* TForm13::addLabel(QGroupBox* group, const char* text, int row, double scale) {
    auto* label = plainLabel(group, QString::fromUtf8(text));
    // Rows are 15 design units apart from 14, so row 3 starts at 59. The group heights leave room
    // for six, nine and three rows.
    label->setGeometry(scaled(scale, 13, FirstLabelTop + row * LineHeight, LabelWidth, LineHeight));
    return label;
}

void TForm13::showCalculator() {
    calculator_.open();
    // The memory label turns blue each time the window opens. exec then blocks until the dialog
    // finishes.
    memoryLabel_->setStyleSheet("color: blue");
    showInput();
    showVariableList();
    exec();
}

void TForm13::done(int result) {
    // While an action runs, finishing is refused. The input is taken before the calculator closes,
    // so it keeps the final line.
    if (busy_) return;
    takeInput();
    calculator_.close();
    QDialog::done(result);
}

void TForm13::closeEvent(QCloseEvent* event) {
    // Mirrors done: a close request during an action is ignored.
    if (busy_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

bool TForm13::eventFilter(QObject* watched, QEvent* event) {
    // Key presses that the key table or F2/Esc handle are consumed. Unhandled ones continue to the
    // control.
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent*>(event))) return true;
    // The release is consumed, so the read-only list does not move its own cursor or selection.
    if (watched == Memo1->viewport() && event->type() == QEvent::MouseButtonRelease) {
        pickVariableLine(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool TForm13::handleKey(QKeyEvent* key) {
    // The keypad flag is dropped, so keypad Enter (Key_Enter with KeypadModifier) matches its
    // NoModifier entry.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_F2 && modifiers == Qt::NoModifier) {
        close();
        return true;
    }
    // Esc belongs to the long searches, which poll it; it does not close.
    if (key->key() == Qt::Key_Escape) return true;
    // Modifiers must match exactly: Ctrl+Shift+F9 matches no entry and the key goes on to the
    // control.
    for (const auto& binding : KeyTable) {
        if (binding.key == key->key() && binding.modifiers == modifiers) {
            act([this, &binding] { calculator_.press(binding.action); });
            return true;
        }
    }
    return false;
}

template <typename Action> void TForm13::act(Action&& action) {
    // A second action arriving during a running one, for example from a nested event loop, is
    // dropped.
    if (busy_) return;
    busy_ = true;
    takeInput();
    action();
    // busy_ is cleared before redrawing, so the redraw reflects the finished action.
    busy_ = false;
    showInput();
    showVariableList();
}

// The input line as the user left it goes to the calculator.
void TForm13::takeInput() {
    const QString text = Edit1->text();
    // The selection counts only when it is the whole non-empty text.
    const bool allSelected = !text.isEmpty() && Edit1->selectedText() == text;
    // The caret goes over as a UTF-8 byte offset. For "ä1" with the cursor after "ä", the QString
    // position is 1 and the byte offset is 2.
    calculator_.setInput(text.toStdString(), text.left(Edit1->cursorPosition()).toUtf8().size(),
                         allSelected);
}

void TForm13::showInput() {
    const CalculatorInput& input = calculator_.input();
    Edit1->setText(QString::fromStdString(input.text));
    // Converts the byte caret back, so caret 2 in "ä1" decodes "ä" and gives position 1.
    Edit1->setCursorPosition(
        static_cast<int>(QString::fromStdString(input.text.substr(0, input.caret)).size()));
    if (input.selected) Edit1->selectAll();
    Edit1->setFocus();
}

void TForm13::showVariableList() {
    QStringList lines;
    for (const auto& line : calculator_.variableList())
        lines << QString::fromStdString(line);
    Memo1->setPlainText(lines.join('\n'));
    // A non-negative value is a line index into the list. That line gets the cursor and is
    // scrolled into view.
    if (calculator_.changedVariable() >= 0) {
        QTextCursor cursor(Memo1->document()->findBlockByNumber(calculator_.changedVariable()));
        Memo1->setTextCursor(cursor);
        Memo1->ensureCursorVisible();
    }
    Memo1->setVisible(calculator_.variableListVisible());
    // Raising keeps the list above the help group boxes it overlaps.
    Memo1->raise();
    for (QLabel* label : commandLabels_)
        label->setVisible(calculator_.commandLabelsVisible());
}

void TForm13::pickVariableLine(const QPoint& position) {
    // The clicked position is mapped to its text block, whose number is the line index passed to
    // the calculator.
    const int line = Memo1->cursorForPosition(position).blockNumber();
    act([this, line] { calculator_.pickVariableLine(line); });
}

} // namespace quandril
