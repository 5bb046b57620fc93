#pragma once
#include <QString>
#include <functional>
#include <optional>

namespace quandril {

// The data folder tree QEVDATA found or created at start, guided by the
// first line of qevconfig.txt in the temporary folder: "?" puts the tree
// into the temporary folder, a drive letter X onto the drive mounted at
// /mnt/x, an absolute path into that folder. Without the file the temporary
// folder is used, or askDrive is asked when there is none (nullopt: the
// input box was cancelled, which answers its default "C").
struct DataFolderSetup {
    bool ok = false;
    QString message;      // why the program has to end, when not ok
    QString root;         // the QEVDATA folder
    QString dialogFolder; // where the open and save dialogs start
};
DataFolderSetup PrepareDataFolders(const std::function<std::optional<QString>()>& askDrive);

// The folder of the tree with that name ("DATAMATH", "DATASND\Language"),
// empty for a name that is none of them or without a tree.
QString DataSubFolder(const QString& root, const QString& name);

} // namespace quandril
