#include "app/ipc/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

constexpr mode_t lockFileMode = S_IRUSR | S_IWUSR;
// A copy that ends between the open and the lock removes the file: a few
// more tries then find the current one.
constexpr int lockTries = 5;

bool writePid(int fd)
{
    const std::string pid = std::to_string(getpid()) + "\n";
    return ftruncate(fd, 0) == 0 && write(fd, pid.data(), pid.size()) == static_cast<ssize_t>(pid.size());
}

}  // namespace

TInstanceLock::TInstanceLock(const std::string& path) : path(path)
{
    for (int i = 0; i < lockTries; i++) {
        if (tryLock()) return;
    }
    failureText = "the lock file \"" + path + "\" keeps being replaced";
}

TInstanceLock::~TInstanceLock()
{
    if (fd < 0) return;
    // Removed while still locked, so that no later start locks the old file.
    if (heldLock) unlink(path.c_str());
    close(fd);
}

bool TInstanceLock::tryLock()
{
    const int opened = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, lockFileMode);
    if (opened < 0) {
        failureText = "cannot open the lock file \"" + path + "\": " + std::strerror(errno);
        return true;
    }
    if (flock(opened, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            otherHolds = true;
        } else {
            failureText = "cannot lock \"" + path + "\": " + std::strerror(errno);
        }
        close(opened);
        return true;
    }
    // The lock counts only when the name still leads to the locked file.
    struct stat locked {};
    struct stat named {};
    if (fstat(opened, &locked) != 0 || stat(path.c_str(), &named) != 0 || locked.st_ino != named.st_ino ||
        locked.st_dev != named.st_dev) {
        close(opened);
        return false;
    }
    // The process id is for people reading the file; the lock holds without it.
    writePid(opened);
    fd = opened;
    heldLock = true;
    return true;
}
