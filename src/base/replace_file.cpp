#include "base/replace_file.h"

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A name next to the target that no other writer of this process or another
// one uses at the same time: the process id and a running number.
std::string temporaryName(const std::string& fileName, int attempt)
{
    static std::atomic<unsigned> counter{0};
    return fileName + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" +
           std::to_string(attempt);
}

// Opens a fresh temporary file (O_EXCL, so an existing file is never reused).
int createTemporary(const std::string& fileName, std::string& tempName)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        tempName = temporaryName(fileName, attempt);
        const int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

}  // namespace

bool replaceFileContents(const std::string& fileName, const std::function<bool(std::FILE*)>& write)
{
    if (fileName.empty()) {
        return false;
    }
    struct stat old {};
    const bool existed = ::stat(fileName.c_str(), &old) == 0;
    if (existed && S_ISDIR(old.st_mode)) {
        return false;
    }
    std::string tempName;
    const int fd = createTemporary(fileName, tempName);
    if (fd < 0) {
        return false;
    }
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        ::close(fd);
        ::unlink(tempName.c_str());
        return false;
    }
    bool ok = write(file);
    ok = std::fflush(file) == 0 && ok;
    if (ok && existed) {
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    }
    ok = ok && ::fsync(fd) == 0;
    ok = std::fclose(file) == 0 && ok;
    if (ok && ::rename(tempName.c_str(), fileName.c_str()) == 0) {
        return true;
    }
    ::unlink(tempName.c_str());
    return false;
}
