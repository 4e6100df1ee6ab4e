/*
 * Writes a neighbour file and renames it over the old one, so that a reader of the path finds
 * either the old content or the new. Descriptor closes its file at the end of its scope, which for
 * the folder also gives up the lock. The file is synced before the rename, so that the new name
 * does not reach the disk ahead of the content.
 */
#include "engine/store/atomic_write.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace thistlecap {
namespace {

/// A file descriptor that closes itself.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags)
        : number_(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen())
            ::close(number_);
    }

    bool isOpen() const { return number_ >= 0; }
    bool lock() const { return ::flock(number_, LOCK_EX) == 0; }
    bool sync() const { return ::fsync(number_) == 0; }

    // The system may take only part of the text, so each round drops what was written and offers
    // the rest.
    bool write(std::string_view text) const {
        while (!text.empty()) {
            const ssize_t written = ::write(number_, text.data(), text.size());
            if (written > 0)
                text.remove_prefix(static_cast<std::size_t>(written));
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

private:
    int number_;
};

} // namespace

std::error_code writeAtomically(const std::string& path, std::string_view text) {
    // Two running copies of the game take turns, since they would write the same neighbour.
    const Descriptor folder(std::filesystem::path(path).replace_filename("."), O_RDONLY);
    folder.lock();

    const std::string neighbour = path + ".new";
    const Descriptor file(neighbour, O_WRONLY | O_CREAT | O_TRUNC);
    const bool written = file.isOpen() && file.write(text) && file.sync();
    if (!written || std::rename(neighbour.c_str(), path.c_str()) != 0) {
        // Read before `unlink`, which may overwrite `errno`.
        const std::error_code failure(errno, std::generic_category());
        ::unlink(neighbour.c_str());
        return failure;
    }
    // Puts the rename itself on the disk, as it is an entry in the folder.
    folder.sync();
    return {};
}

} // namespace thistlecap
