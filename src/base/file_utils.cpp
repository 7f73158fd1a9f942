#include "base/file_utils.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "base/wide_string.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

constexpr size_t copyBlockSize = 65536;

}  // namespace

bool dirExists(const std::string& path)
{
    DIR* dir = opendir(path.c_str());
    if (!dir) return false;
    closedir(dir);
    return true;
}

bool fileExists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

std::string canonicalPath(const TWideString& path, bool folder)
{
    if (path.isEmpty()) return std::string();
    std::error_code ec;
    std::string result = std::filesystem::weakly_canonical(std::filesystem::path(path.toUTF8()), ec).string();
    if (ec || result.empty()) return std::string();
    if (folder && result.back() != '/') result += '/';
    return result;
}

bool liesInFolder(const std::string& canonicalTarget, const std::string& canonicalFolder)
{
    return !canonicalFolder.empty() && canonicalTarget.compare(0, canonicalFolder.size(), canonicalFolder) == 0;
}

bool isRegularFile(const TWideString& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(path.toUTF8()), ec);
}

bool delFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

int64_t getFileSize(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? static_cast<int64_t>(info.st_size) : 0;
}

bool getFileTime(int64_t& out, const std::string& path)
{
    struct stat info;
    const bool ok = stat(path.c_str(), &info) == 0;
    out = ok ? static_cast<int64_t>(info.st_mtime) : 0;
    return ok;
}

bool setFileTime(int64_t time, const std::string& path, bool setModTime)
{
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return false;
    // Index 0 is the access time, 1 the modification time; the other one stays.
    timespec times[2];
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_nsec = UTIME_OMIT;
    timespec& target = times[setModTime ? 1 : 0];
    target.tv_sec = static_cast<time_t>(time);
    target.tv_nsec = 0;
    return utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

int64_t getFileModTime(const TWideString& path)
{
    std::string name = path.toUTF8();
    if (!name.empty() && name.back() == '/') name.pop_back();
    if (name.empty()) return 0;
    int64_t time;
    getFileTime(time, name);
    return time;
}

TFileStamp getFileStamp(const TWideString& path)
{
    std::string name = path.toUTF8();
    if (!name.empty() && name.back() == '/') name.pop_back();
    struct stat info;
    if (name.empty() || stat(name.c_str(), &info) != 0) return TFileStamp();
    constexpr int64_t nanosPerSecond = 1000000000;
    TFileStamp stamp;
    stamp.exists = true;
    stamp.modTime = static_cast<int64_t>(info.st_mtim.tv_sec) * nanosPerSecond + info.st_mtim.tv_nsec;
    stamp.size = static_cast<int64_t>(info.st_size);
    stamp.device = static_cast<uint64_t>(info.st_dev);
    stamp.inode = static_cast<uint64_t>(info.st_ino);
    return stamp;
}

bool copyFile(const std::string& source, const std::string& dest)
{
    FilePtr in(std::fopen(source.c_str(), "rb"));
    if (!in) return false;
    FilePtr out(std::fopen(dest.c_str(), "wb"));
    if (!out) return false;
    auto buffer = std::make_unique<char[]>(copyBlockSize);
    for (;;) {
        const size_t got = std::fread(buffer.get(), 1, copyBlockSize, in.get());
        if (got > 0 && std::fwrite(buffer.get(), 1, got, out.get()) != got) return false;
        if (got < copyBlockSize) break;
    }
    if (std::ferror(in.get())) return false;
    // Closing flushes the last block; a failure there is a failed write too.
    return std::fclose(out.release()) == 0;
}

bool moveFile(const std::string& source, const std::string& dest)
{
    if (!copyFile(source, dest)) return false;
    int64_t modTime;
    if (getFileTime(modTime, source)) setFileTime(modTime, dest, true);
    delFile(source);
    return true;
}

TWideString getCurrentDir()
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    if (error) return TWideString();
    return TWideString(folder.string(), true);
}
