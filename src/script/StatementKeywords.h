#pragma once
#include <string_view>
#include <vector>

namespace quandril {

// The keywords of the script runner's control statements ("pause", "ifle",
// "setfun1", ...) in the order the runner tests them, for everything that
// must know the statements (highlighting, the help text's coverage).
const std::vector<std::string_view>& StatementKeywords();

} // namespace quandril
