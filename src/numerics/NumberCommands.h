#pragma once

namespace quandril {

class CommandTable;

// The number commands: rounding and digits, divisors and primes, bases,
// random numbers, lists, terms and settings.
void registerNumberCommands(CommandTable& table);

// The topics registerNumberCommands binds, each in its own file.
void registerRoundingCommands(CommandTable& table);
void registerDivisorCommands(CommandTable& table);
void registerBaseCommands(CommandTable& table);

} // namespace quandril
