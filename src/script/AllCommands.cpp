#include "script/CommandTable.h"

namespace quandril {

// Each command family binds its own names; keep one line per family.
void registerAllCommands(CommandTable& table) {
    (void)table;
}

} // namespace quandril
