/*
 * Writes bytes to a path whole or not at all. A TemporaryFile made by mkstemp beside the target
 * takes the bytes, is flushed with fsync and closed, then is renamed over the target. Its
 * destructor unlinks the temporary name on any throw before keep(), so a failure leaves only the
 * old target.
 */
#include "tools/palette/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace huebox::palette {

namespace {

[[noreturn]] void failWith(const std::string& path, const char* what, int error) {
    throw std::runtime_error("cannot write " + path + ": " + what + ": " + std::strerror(error));
}

// Removes the temporary file unless it has been renamed into place.
class TemporaryFile {
public:
    // mkstemp rewrites the six X's in place, so it needs a writable, NUL-terminated copy. name_
    // takes the real name only after it succeeds.
    explicit TemporaryFile(const std::string& target) : name_(target + ".XXXXXX") {
        std::vector<char> pattern(name_.begin(), name_.end());
        pattern.push_back('\0');
        fd_ = ::mkstemp(pattern.data());
        if (fd_ < 0)
            failWith(target, "cannot create a temporary file", errno);
        name_.assign(pattern.data());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (fd_ >= 0)
            ::close(fd_);
        if (!kept_)
            ::unlink(name_.c_str());
    }
    int fd() const { return fd_; }
    const std::string& name() const { return name_; }
    // Sets fd_ to -1 even when ::close fails, so the destructor never closes the descriptor twice.
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }
    void keep() { kept_ = true; }

private:
    std::string name_;
    int fd_ = -1;
    bool kept_ = false;
};

}  // namespace

void writeFileAtomically(const std::string& path, std::span<const unsigned char> bytes) {
    TemporaryFile temp(path);
    // mkstemp creates the file private to its owner; a build output is ordinary readable data.
    if (::fchmod(temp.fd(), 0644) != 0)
        failWith(path, "cannot set permissions", errno);
    std::size_t written = 0;
    while (written < bytes.size()) {
        // A write may store fewer bytes than asked or be cut short by a signal (EINTR), so the
        // loop carries on from written.
        const ssize_t n = ::write(temp.fd(), bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            failWith(path, "write failed", errno);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(temp.fd()) != 0)
        failWith(path, "flush failed", errno);
    if (temp.close() != 0)
        failWith(path, "close failed", errno);
    // The data is synced and closed before the rename, so the target name never shows a partial
    // file. If the rename fails, the destructor still unlinks the temporary file.
    if (::rename(temp.name().c_str(), path.c_str()) != 0)
        failWith(path, "cannot replace the file", errno);
    temp.keep();
}

}  // namespace huebox::palette
