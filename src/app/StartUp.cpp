/*
 * Prepares the data folders at start, giving the preparation a dialog that asks for the drive
 * letter, and turns a failed setup into an error box and an empty result.
 */
#include "app/StartUp.h"

#include "app/MessageBoxes.h"

#include <QInputDialog>

namespace quandril {

namespace {

std::optional<QString> askDrive(QWidget* parent) {
    bool ok = false;
    const QString answer = QInputDialog::getText(
        parent, " Datenordner QEVDATA ",
        " Den Datenträger X des Datenordners    \n X:\\QEVDATA auswählen. X = C, D, ...   \n ",
        QLineEdit::Normal, "C", &ok);
    // Cancel gives nullopt, while an empty but confirmed answer is passed on as it is.
    if (!ok) return std::nullopt;
    return answer;
}

} // namespace

std::optional<DataFolderSetup> PrepareDataFoldersOrExplain(QWidget* parent) {
    DataFolderSetup setup = PrepareDataFolders([parent] { return askDrive(parent); });
    if (setup.ok) return setup;
    ShowMessageBox(parent, setup.message, "Problem", QMessageBox::Critical);
    return std::nullopt;
}

} // namespace quandril
