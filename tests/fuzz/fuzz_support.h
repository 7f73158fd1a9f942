#pragma once
// Pieces shared by the fuzz targets: a log that formats every message and
// keeps none, a scratch folder for loaders that read files by path, and a
// fault report that stops the run.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <system_error>

#include "base/logger.h"
#include "base/wide_string.h"
#include "support/byte_files.h"
#include "support/wide_path.h"

namespace fuzzing {

// Opens the process-wide log on /dev/null once, so that every message a
// loader writes is formatted (and its arguments read) but none is kept.
inline void openQuietLog()
{
    static const bool opened = [] {
        new TLogger;
        return logger->open(TWideString("/dev/null"));
    }();
    (void)opened;
}

// A folder of its own for this process, made on first use and removed at exit;
// in memory where the system offers it, since the loaders' safe writes wait
// for the disk on every input.
inline const std::filesystem::path& scratchDir()
{
    // Never destroyed, so that the clean-up at exit can still read it.
    static const std::filesystem::path& dir = *[] {
        const std::filesystem::path memory("/dev/shm");
        std::error_code error;
        const std::filesystem::path base =
            std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path();
        std::string pattern = (base / "vornik-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        return new std::filesystem::path(pattern);
    }();
    static const bool cleanUpAtExit = std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(scratchDir(), ignored);
    }) == 0;
    (void)cleanUpAtExit;
    return dir;
}

inline void writeBytes(const std::filesystem::path& path, const void* data, size_t size)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    writeBytes(path, bytes.data(), bytes.size());
}

using vornik::test::readBytes;
using vornik::test::widePath;

// Stops the run on a broken invariant of a loader: the report names the
// loader and what broke, and the two texts that should have been equal.
[[noreturn]] inline void fail(const char* loader, const char* what, const std::string& expected = std::string(),
                              const std::string& got = std::string())
{
    std::fprintf(stderr, "%s fault: %s\n", loader, what);
    if (!expected.empty() || !got.empty()) {
        std::fprintf(stderr, "  expected: %s\n  got:      %s\n", expected.c_str(), got.c_str());
    }
    std::abort();
}

// A file of a small library a target reads from the scratch folder.
struct TLibraryFile {
    const char* path;
    const char* text;
};

// Writes the files into the scratch folder and answers it. A target keeps the
// answer, so that the files are written once a run.
inline std::filesystem::path writeLibrary(std::span<const TLibraryFile> files)
{
    const std::filesystem::path dir = scratchDir();
    for (const TLibraryFile& file : files) writeBytes(dir / file.path, file.text, std::strlen(file.text));
    return dir;
}

}  // namespace fuzzing
