/*
 * Replaces a file by writing the content to a hidden temporary file beside it, syncing it and
 * renaming it over the target, so readers see the old content or the whole new one. Directories
 * are refused; devices and pipes are written in place.
 */
#include "script/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quandril {

namespace {

bool writeAll(int fd, std::string_view content) {
    while (!content.empty()) {
        // write may store less than asked, so the loop drops what was written and goes on; EINTR
        // retries too.
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// A new file keeps the permissions an ordinary write would give it; a
// replaced file keeps its own.
mode_t targetMode(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
    // umask can only be read by setting it, so it is set to 0 and restored at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A device or pipe cannot be replaced by renaming; it is written in place.
bool writeInPlace(const std::string& path, std::string_view content, std::string& reason) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC);
    bool ok = fd >= 0 && writeAll(fd, content);
    // errno is saved before close so the write's error survives; a close error counts only when
    // the write succeeded.
    int error = errno;
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) reason = std::strerror(error);
    return ok;
}

} // namespace

bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& reason) {
    std::filesystem::path target(path);
    // A path ending in a slash, such as "out/", has an empty filename.
    if (target.filename().empty()) {
        reason = std::strerror(EISDIR);
        return false;
    }
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        if (S_ISDIR(existing.st_mode)) {
            reason = std::strerror(EISDIR);
            return false;
        }
        return writeInPlace(path, content, reason);
    }
    // A target that exists but cannot be written is refused like a plain write would be.
    if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0) {
        reason = std::strerror(errno);
        return false;
    }
    const auto folder =
        target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    // The temporary file sits in the target's folder so rename stays on one filesystem; mkstemp
    // needs a writable buffer, hence the vector.
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    // mkstemp creates the file with mode 0600, so fchmod applies the target's mode; fsync puts the
    // data on disk before the name switches.
    bool ok = writeAll(fd, content) && ::fchmod(fd, targetMode(path)) == 0 && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(name.data(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(name.data());
        reason = std::strerror(error);
    }
    return ok;
}

} // namespace quandril
