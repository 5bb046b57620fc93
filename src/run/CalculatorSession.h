#pragma once
#include <iosfwd>
#include <string>

namespace quandril {

// Drives the pocket calculator with the lines of a session: text typed into
// the input line and Enter, or one key such as <F3> or <Schließen>. Prints
// the input line after every line; messages go to err. Returns the exit
// status: 0, or 2 for a line the calculator cannot take.
int RunCalculatorSession(const std::string& session, std::ostream& out, std::ostream& err);

} // namespace quandril
