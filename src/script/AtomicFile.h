#pragma once
#include <string>
#include <string_view>

namespace quandril {

// Writes a whole file so that it either holds the new content completely or
// keeps its old content: the bytes go to a temporary file in the same folder,
// are flushed to disk and checked, and only then renamed over the target.
// On failure reason says why in the system's words ("No space left on device").
bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& reason);

} // namespace quandril
