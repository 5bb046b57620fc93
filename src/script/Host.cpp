/*
 * Default clock, sleep and file check of Host, built on the standard library.
 */
#include "script/Host.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace quandril {

std::uint64_t Host::tickMs() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void Host::sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool Host::fileExists(const std::string& path) {
    std::error_code error;
    // Failures read as false rather than throwing, and folders do not count as files.
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

} // namespace quandril
