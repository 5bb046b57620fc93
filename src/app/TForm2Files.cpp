// Öffnen, Anfügen and Speichern with the current folder, file name and
// extension that the status label shows.
#include "app/EditorFiles.h"
#include "app/ErrorMargin.h"
#include "app/GraphicsPanel.h"
#include "app/MessageBoxes.h"
#include "app/QtHost.h"
#include "app/TForm2.h"
#include "editor/EditorAnswers.h"
#include "graphics/GraphicsWindow.h"
#include "script/Interpreter.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>

namespace quandril {

namespace {

// The first filter, text files, is the one preselected.
const QString FileFilter = "ANSI-Textdateien (*.txt);;RTF-Textdateien (*.rtf);;Alle Dateien (*)";

// The Qt dialog rather than the desktop's, so it speaks German with the
// program's translations and behaves the same everywhere.
QFileDialog* fileDialog(QWidget* parent, QFileDialog::AcceptMode mode) {
    auto* dialog =
        new QFileDialog(parent, mode == QFileDialog::AcceptOpen ? "Öffnen" : "Speichern");
    // Callers own the dialog through unique_ptr, so it must not delete itself on close.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    dialog->setNameFilter(FileFilter);
    dialog->setDefaultSuffix("txt");
    return dialog;
}

} // namespace

void TForm2::openNamedFile(const QString& path) {
    // A file handed over by a second start waits for a running script.
    if (running_) {
        // Retries every 200 ms until the run ends; the path is captured by value so it outlives
        // the caller.
        QTimer::singleShot(200, this, [this, path] { openNamedFile(path); });
        return;
    }
    // When the user cancels the save question, the handed-over file is not opened.
    if (!mayDiscardText()) return;
    hideHelp();
    // The name is taken before loading, so the status label shows it even if loading fails.
    takeFileNameFrom(QFileInfo(path).absoluteFilePath());
    loadFile(path);
    showFileName();
    setCaret(1, 1);
    RichEdit1->setFocus();
}

void TForm2::takeFileNameFrom(const QString& path) {
    const QFileInfo info(path);
    folder_ = info.absolutePath().trimmed();
    fileName_ = info.fileName().trimmed();
    // Kept with its dot and in lower case: "Plan.RTF" gives ".rtf", and a name without a suffix
    // gives an empty string.
    extension_ = info.suffix().isEmpty() ? QString() : "." + info.suffix().trimmed().toLower();
}

bool TForm2::loadFile(const QString& path) {
    RichEdit1->clear();
    errorMargin_->clear();
    QString error;
    const bool loaded = LoadScriptFile(path, *RichEdit1->document(), error);
    // Cleared even after a failed load, so the leftover text is not offered for saving.
    RichEdit1->document()->setModified(false);
    if (!loaded) ShowDataError(this);
    return loaded;
}

bool TForm2::openProcedure() {
    std::unique_ptr<QFileDialog> dialog(fileDialog(this, QFileDialog::AcceptOpen));
    dialog->setFileMode(QFileDialog::ExistingFile);
    // The hint appears before each dialog until a file has once been chosen in an open or save
    // dialog.
    if (!folderChosen_) {
        message(" Zuerst auf den gewünschten Ordner klicken    \r"
                " und dann auf die gewünschte Datei (txt,rtf). ");
    }
    if (!folder_.isEmpty()) dialog->setDirectory(folder_);
    bool loaded = false;
    // On cancel, the text and the file name stay as they were, and the result is false.
    if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty()) {
        const QString path = dialog->selectedFiles().first();
        folderChosen_ = true;
        takeFileNameFrom(path);
        loaded = loadFile(path);
    }
    if (!fileName_.isEmpty()) showFileName();
    return loaded;
}

void TForm2::openFile() {
    hideHelp();
    if (!mayDiscardText()) return;
    clearAndHideGraphics();
    openProcedure();
    setCaret(1, 1);
    RichEdit1->show();
    RichEdit1->setFocus();
}

// The previous text goes in front of the opened file's text, as a paste from
// the clipboard would put it, without touching the user's clipboard.
void TForm2::appendFile() {
    hideHelp();
    if (!mayDiscardText()) return;
    clearAndHideGraphics();
    // Copies the whole document, formats included, before openProcedure clears the editor.
    const QTextDocumentFragment previous(RichEdit1->document());
    openProcedure();
    QTextCursor start(RichEdit1->document());
    start.insertFragment(previous);
    // The joined text differs from the file on disk whenever the copied text was not empty.
    RichEdit1->document()->setModified(!previous.isEmpty());
    setCaret(1, 1);
    RichEdit1->setFocus();
}

std::optional<QString> TForm2::askSaveName() {
    const auto answer = host_->inputBox("Dateinamen eingeben",
                                        " Erlaubte Endungen: \".txt\" oder \".rtf\" ", "datei.txt");
    // Cancel or a blank answer ends quietly; only a name that CompleteSaveName rejects gets a
    // message.
    if (!answer || QString::fromStdString(*answer).trimmed().isEmpty()) return std::nullopt;
    const auto name = editor::CompleteSaveName(*answer);
    if (!name) {
        message("Ungültiger Dateiname!");
        return std::nullopt;
    }
    return QString::fromStdString(*name);
}

void TForm2::saveFile() {
    hideHelp();
    // Empty text is not saved; the label is only refreshed.
    if (editorText().trimmed().isEmpty()) {
        showFileName();
        return;
    }
    if (fileName_.isEmpty()) {
        const auto name = askSaveName();
        if (!name) return;
        fileName_ = *name;
        // The extension comes from the typed name, with its dot and in lower case.
        extension_ = "." + QFileInfo(*name).suffix().toLower();
    }
    std::unique_ptr<QFileDialog> dialog(fileDialog(this, QFileDialog::AcceptSave));
    if (!folder_.isEmpty()) dialog->setDirectory(folder_);
    dialog->selectFile(fileName_);
    // The dialog's default suffix follows the current extension, without its dot.
    if (!extension_.isEmpty()) dialog->setDefaultSuffix(extension_.mid(1));
    if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty()) {
        folderChosen_ = true;
        const QString path = QString::fromStdString(
            editor::RemoveDoubleDot(dialog->selectedFiles().first().toStdString()));
        takeFileNameFrom(path);
        QString error;
        // Only a successful save clears the modified flag, which mayDiscardText checks afterwards.
        if (SaveScriptFile(path, *RichEdit1->document(), error)) {
            RichEdit1->document()->setModified(false);
            showFileName();
        } else {
            ShowDataError(this);
        }
    }
    RichEdit1->setFocus();
}

} // namespace quandril
