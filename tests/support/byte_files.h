#pragma once
// Whole files as bytes: fixtures written for a test and files read back to
// check what the code under test wrote, and their times set to the
// nanosecond. The test code is built unoptimised, so a file is read in bulk
// by the library's stream buffers rather than a character at a time.
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <istream>
#include <sstream>
#include <string>
#include <utility>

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

// The rest of an open stream, to its end; empty when it cannot be read.
inline std::string readBytes(std::istream& in)
{
    std::ostringstream out;
    // Copied buffer by buffer; when nothing is left the copy only marks the
    // output failed, and the text stays empty.
    if (in) out << in.rdbuf();
    return std::move(out).str();
}

// The whole file; empty when it cannot be read. Files of /proc, whose size
// reads as zero, come whole too, since the copy reads to the end.
inline std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return readBytes(in);
}

}  // namespace vornik::test
