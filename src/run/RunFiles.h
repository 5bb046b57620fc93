#pragma once
#include <string>
#include <vector>

namespace quandril {

// Reads a whole file ("-" is standard input). False with the reason in the
// system's words ("No such file or directory", "Is a directory").
bool readInputFile(const std::string& path, std::string& content, std::string& reason);

// Writes the lines to standard output, each ended by a line feed, and
// flushes. False with the reason when they could not all be written (a full
// disk, a closed pipe).
bool writeOutputLines(const std::vector<std::string>& lines, std::string& reason);

} // namespace quandril
