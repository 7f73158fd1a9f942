#pragma once
// Whole files as bytes: fixtures written for a test and files read back to
// check what the code under test wrote, and their times set to the
// nanosecond.
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace vornik::test {

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The file's modification time becomes seconds + nanoseconds since the
// epoch, its access time stays; false when that cannot be done.
inline bool setWriteTime(const std::filesystem::path& path, int64_t seconds, long nanoseconds)
{
    const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(seconds), nanoseconds}};
    return utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

inline std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace vornik::test
