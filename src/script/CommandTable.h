#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quandril {

class Interpreter;

// One command line as the dispatcher hands it to a handler.
struct CommandCall {
    std::string name;    // three characters, upper case
    std::string args;    // working text between the parentheses (upper case, no blanks)
    std::string rawArgs; // the same window of the line as typed
    int line = 0;        // index of the command line
};

using CommandHandler = void (*)(Interpreter&, const CommandCall&);

// The known command names, each bound to its handler. Every name exists from
// the start with a handler that does nothing; each family binds its own.
class CommandTable {
public:
    CommandTable();

    bool isKnown(std::string_view name) const;
    // Binds a handler to a known name; binding an unknown name is a programming error.
    void bind(std::string_view name, CommandHandler handler);
    CommandHandler handler(std::string_view name) const;

    static const std::vector<std::string>& names();

private:
    std::map<std::string, CommandHandler, std::less<>> handlers_;
};

// Binds every command family; defined in AllCommands.cpp.
void registerAllCommands(CommandTable& table);

} // namespace quandril
