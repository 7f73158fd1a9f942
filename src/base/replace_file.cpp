#include "base/replace_file.h"

#include <atomic>
#include <cerrno>
#include <limits>
#include <mutex>
#include <set>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/logger.h"

namespace {

const char* const temporaryInfix = ".tmp-";
// The numbers behind the infix: process id, running number, attempt.
constexpr int temporaryNumberCount = 3;
constexpr int createAttempts = 16;
constexpr long decimalBase = 10;
constexpr long largestPid = std::numeric_limits<pid_t>::max();

// The temporary files this process is writing now: another thread's stale
// file check must leave them alone.
std::mutex writingMutex;
std::set<std::string> writingNames;

// A name next to the target that no other writer of this process or another
// one uses at the same time: the process id and a running number.
std::string temporaryName(const std::string& fileName, int attempt)
{
    static std::atomic<unsigned> counter{0};
    return fileName + temporaryInfix + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" +
           std::to_string(attempt);
}

// Opens a fresh temporary file (O_EXCL, so an existing file is never reused)
// and notes it as being written.
int createTemporary(const std::string& fileName, std::string& tempName)
{
    for (int attempt = 0; attempt < createAttempts; ++attempt) {
        tempName = temporaryName(fileName, attempt);
        {
            std::lock_guard lock(writingMutex);
            writingNames.insert(tempName);
        }
        const int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        const int error = errno;
        {
            std::lock_guard lock(writingMutex);
            writingNames.erase(tempName);
        }
        errno = error;
        if (error != EEXIST) return -1;
    }
    return -1;
}

// Ends a write: the temporary file is no longer ours to keep. errno stays.
void finishTemporary(const std::string& tempName, bool removeIt)
{
    const int error = errno;
    if (removeIt) ::unlink(tempName.c_str());
    {
        std::lock_guard lock(writingMutex);
        writingNames.erase(tempName);
    }
    errno = error;
}

// The process id of a temporary name of base (the entry name without its
// folder), or -1 when the name is not exactly "<base>.tmp-<digits>-<digits>-<digits>".
long temporaryPid(const std::string& entry, const std::string& base)
{
    const std::string prefix = base + temporaryInfix;
    if (entry.size() <= prefix.size() || entry.compare(0, prefix.size(), prefix) != 0) return -1;
    long pid = -1;
    int numbers = 0;
    size_t at = prefix.size();
    while (numbers < temporaryNumberCount) {
        const size_t start = at;
        long value = 0;
        while (at < entry.size() && entry[at] >= '0' && entry[at] <= '9') {
            // A number too long for a process id is no name of ours.
            if (value > largestPid / decimalBase) return -1;
            value = value * decimalBase + (entry[at] - '0');
            ++at;
        }
        if (at == start) return -1;
        if (numbers == 0) pid = value;
        ++numbers;
        if (numbers < temporaryNumberCount) {
            if (at >= entry.size() || entry[at] != '-') return -1;
            ++at;
        }
    }
    return at == entry.size() && pid > 0 ? pid : -1;
}

// Whether the temporary file may still be written by the process that made it.
bool writerMayRun(long pid, const std::string& path)
{
    if (pid == getpid()) {
        std::lock_guard lock(writingMutex);
        return writingNames.count(path) != 0;
    }
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

int removeStaleTemporaries(const std::string& fileName)
{
    const int error = errno;
    const size_t slash = fileName.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : fileName.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    int removed = 0;
    DIR* dir = base.empty() ? nullptr : ::opendir(folder.c_str());
    if (!dir) {
        errno = error;
        return 0;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        const long pid = temporaryPid(name, base);
        if (pid < 0) continue;
        const std::string path = slash == std::string::npos ? name : folder + name;
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || writerMayRun(pid, path)) continue;
        if (::unlink(path.c_str()) == 0) {
            ++removed;
            if (logAdmits(logLevelWarning)) {
                logMsg(nullptr, logLevelWarning, "Removed \"%s\", left behind by an interrupted save.", path.c_str());
            }
        }
    }
    ::closedir(dir);
    errno = error;
    return removed;
}

bool replaceFileContents(const std::string& fileName, const std::function<bool(std::FILE*)>& write)
{
    if (fileName.empty()) {
        errno = ENOENT;
        return false;
    }
    struct stat old {};
    const bool existed = ::stat(fileName.c_str(), &old) == 0;
    if (existed && S_ISDIR(old.st_mode)) {
        errno = EISDIR;
        return false;
    }
    removeStaleTemporaries(fileName);
    std::string tempName;
    const int fd = createTemporary(fileName, tempName);
    if (fd < 0) {
        return false;
    }
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        const int error = errno;
        ::close(fd);
        errno = error;
        finishTemporary(tempName, true);
        return false;
    }
    // The first failing call's errno is the reason reported.
    int error = 0;
    errno = 0;
    bool ok = write(file);
    if (!ok) error = errno != 0 ? errno : EIO;
    if (std::fflush(file) != 0) {
        if (ok) error = errno;
        ok = false;
    }
    if (ok && existed && ::fchmod(fd, old.st_mode & 07777) != 0) {
        error = errno;
        ok = false;
    }
    if (ok && ::fsync(fd) != 0) {
        error = errno;
        ok = false;
    }
    if (std::fclose(file) != 0 && ok) {
        error = errno;
        ok = false;
    }
    if (ok && ::rename(tempName.c_str(), fileName.c_str()) != 0) {
        error = errno;
        ok = false;
    }
    errno = error;
    finishTemporary(tempName, !ok);
    return ok;
}
