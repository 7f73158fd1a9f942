#pragma once
// Library pieces for tests that open files through the library manager: a
// folder library written on the spot, and registration of files built in
// memory. Header-only: only programs that link the library include it.
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>

#include "ldraw/documents/ld_file.h"
#include "library/ld_library_manager.h"
#include "library/ld_search_path.h"
#include "support/test_data.h"

namespace vornik::test {

// Puts a file built in memory among the manager's open files, as if it had
// been opened, without loading or completing it; answers the file.
inline TLDFile* addOpenFile(TLDLibraryManager& manager, std::unique_ptr<TLDFile> file)
{
    TLDFile* added = file.get();
    std::lock_guard lock(manager.openFiles.mutex);
    manager.openFiles.add(std::move(file), false);
    return added;
}

// An official library in a temporary folder ("parts/" and "p/"): files are
// written with add, then install makes it the manager's only search path.
class TTestLibrary {
public:
    TTestLibrary()
    {
        std::filesystem::create_directories(dir / "parts");
        std::filesystem::create_directories(dir / "p");
    }

    // Writes a file at a path relative to the library folder ("parts/3001.dat").
    void add(const std::string& relativePath, const std::string& text) const
    {
        const std::filesystem::path path = dir / relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    TWideString folder() const { return TWideString(dir.path().string() + "/", true); }

    void install(TLDLibraryManager& manager) const
    {
        auto entry = std::make_unique<TLDSearchPath>();
        entry->parseLine(TWideString("off -> " + dir.path().string() + "/", true));
        manager.searchPaths.add(std::move(entry));
        manager.initLocations(nullptr);
    }

    TempDir dir;
};

}  // namespace vornik::test
