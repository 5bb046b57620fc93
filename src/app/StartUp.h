#pragma once
#include "app/DataFolders.h"

#include <optional>

class QWidget;

namespace quandril {

// The data folders at start: asks for the drive when there is no temporary
// folder; a failure shows its message and gives nullopt, and the program ends.
std::optional<DataFolderSetup> PrepareDataFoldersOrExplain(QWidget* parent = nullptr);

} // namespace quandril
