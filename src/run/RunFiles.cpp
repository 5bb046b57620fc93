/*
 * Reads whole files or standard input with POSIX calls and writes result lines through stdio,
 * turning each failure into a strerror reason.
 */
#include "run/RunFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quandril {

namespace {

// Appends 64 KiB chunks until read returns 0; an EINTR interruption retries instead of failing.
bool readAll(int fd, std::string& content, std::string& reason) {
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            reason = std::strerror(errno);
            return false;
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
}

} // namespace

bool readInputFile(const std::string& path, std::string& content, std::string& reason) {
    // Cleared first, so content holds only this file's bytes, possibly partial when false is
    // returned.
    content.clear();
    if (path == "-") return readAll(STDIN_FILENO, content, reason);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    // A directory can be opened read-only, so fstat catches it and reports "Is a directory".
    if (ok && S_ISDIR(st.st_mode)) {
        reason = std::strerror(EISDIR);
        ok = false;
    } else if (!ok) {
        reason = std::strerror(errno);
    }
    // Only regular files have a size worth reserving; pipes and devices grow as they are read.
    if (ok && S_ISREG(st.st_mode)) content.reserve(static_cast<std::size_t>(st.st_size));
    ok = ok && readAll(fd, content, reason);
    ::close(fd);
    return ok;
}

bool writeOutputLines(const std::vector<std::string>& lines, std::string& reason) {
    for (const auto& line : lines) {
        if (std::fwrite(line.data(), 1, line.size(), stdout) != line.size() ||
            std::fputc('\n', stdout) == EOF) {
            reason = std::strerror(errno);
            return false;
        }
    }
    // Output is buffered, so a closed pipe or full disk may surface only at this flush.
    if (std::fflush(stdout) != 0) {
        reason = std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace quandril
