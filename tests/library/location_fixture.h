#pragma once
// Shared pieces of the library location tests: a temporary folder with an
// enabled log, a library manager as the process-wide one, and writers for
// folder libraries and zip archives built on the spot.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "base/log_main_context.h"
#include "base/logger.h"
#include "base/wide_string.h"
#include "library/ld_dir_cache.h"
#include "library/ld_library_manager.h"
#include "library/ld_search_path.h"
#include "support/byte_files.h"
#include "support/test_data.h"
#include "support/scoped_global.h"
#include "support/scoped_log.h"
#include "support/stored_zip.h"
#include "support/wide_path.h"

namespace vornik::test {

// A folder path as the library keeps it: "/" at the end.
inline TWideString wideFolder(const std::filesystem::path& path) { return widePath(path) + TWideString("/"); }

inline void writeText(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Kilobytes of the program's mappings of the file that are resident now.
inline long mappedResidentKiB(const std::filesystem::path& path)
{
    std::ifstream smaps("/proc/self/smaps");
    const std::string name = " " + path.string();
    long total = 0;
    bool inFile = false;
    std::string line;
    while (std::getline(smaps, line)) {
        // A mapping starts with its address range in lower-case hex; its
        // fields follow, each named with a capital.
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && !std::isupper(line[0])) {
            inFile = line.ends_with(name);
        } else if (inFile && line.starts_with("Rss:")) {
            total += std::stol(line.substr(4));
        }
    }
    return total;
}

// One archive entry: a name ending with "/" is written as a folder entry.
struct TEntrySpec {
    std::string name;
    std::string bytes;
};

// Writes the entries, uncompressed so that a test can find and damage them.
inline void writeZip(const std::filesystem::path& path, const std::vector<TEntrySpec>& entries)
{
    std::vector<TStoredEntry> stored;
    stored.reserve(entries.size());
    for (const TEntrySpec& entry : entries) stored.emplace_back(entry.name, entry.bytes);
    writeStoredZip(path, stored);
}

class LocationFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(log.open(widePath(logDir / "log.txt")));
    }

    std::string logText() const { return readBytes(logDir / "log.txt"); }
    bool logHas(const std::string& text) const { return logText().find(text) != std::string::npos; }
    // Lines of the log that carry the text.
    int logCount(const std::string& text) const
    {
        const std::string log = logText();
        int found = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) found++;
        return found;
    }

    // The paths of the roots, in search order.
    std::vector<std::string> rootPaths() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < manager.dirCaches.rootCount; i++) out.push_back(manager.dirCaches[i]->path.toUTF8());
        return out;
    }
    std::vector<int> rootKinds() const
    {
        std::vector<int> out;
        for (int i = 0; i < manager.dirCaches.rootCount; i++) out.push_back(manager.dirCaches[i]->kind);
        return out;
    }

    // Adds a search path from its settings line and builds the roots.
    void useLines(const std::vector<std::string>& lines)
    {
        for (const std::string& line : lines) {
            auto entry = std::make_unique<TLDSearchPath>();
            entry->parseLine(TWideString(line, true));
            manager.searchPaths.add(std::move(entry));
        }
        manager.initLocations(logMainContext);
    }

    vornik::test::TempDir dir;
    vornik::test::TempDir logDir;
    TLDLibraryManager manager;
    vornik::test::TScopedGlobal<TLDLibraryManager> useManager{libMan, &manager};
    vornik::test::TScopedLog log;
};

}  // namespace vornik::test
