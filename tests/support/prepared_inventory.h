#pragma once
// The parts inventory the program builds from the LDraw library at its first
// start, made once for all the program tests of a test run and copied into
// the home of each test that is not about the first start, together with the
// generated snap info shadow archive (support/snap_shadow_seed.h). Building it loads
// the header of every file of the library: several processor-seconds under
// the sanitizers, which each start in a fresh home would spend again. The
// program still checks the copy against the library, as it checks the
// inventory a user's earlier run left.
//
// The inventory is kept in VORNIK_PREPARED_INVENTORY_DIR, which the test
// program defines, with the library it was made from; the test programs that
// run side by side take turns through a lock on that folder.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/byte_files.h"
#include "support/running_program.h"
#include "support/snap_shadow_seed.h"
#include "support/test_data.h"

namespace vornik::test {

// The name under which the program keeps the parts inventory in its
// configuration folder.
inline constexpr const char* partsInventoryName = "parts.inv";

// What the kept inventory was made from: the library's path, size and time.
inline std::string libraryStamp(const std::filesystem::path& library)
{
    std::error_code error;
    std::ostringstream stamp;
    stamp << library.string() << '\n'
          << std::filesystem::file_size(library, error) << '\n'
          << std::filesystem::last_write_time(library, error).time_since_epoch().count() << '\n';
    return stamp.str();
}

// Starts the program once in a scratch home that names the library and keeps
// the inventory it writes; false when none came.
inline bool makePreparedInventory(const std::filesystem::path& library, const std::filesystem::path& kept)
{
    TempDir home;
    const std::filesystem::path config = home / ".vornik";
    std::filesystem::create_directories(config);
    std::ofstream(config / "main.cfg") << "<LDrawPaths>\noff->" << library.string() << "\n";
    const std::filesystem::path written = config / partsInventoryName;
    seedSnapShadow(home.path());
    TRunningProgram program(home.path());
    if (program.waitForWindow() == 0) return false;
    // The program writes the inventory under its final name in one step when
    // the last header is read.
    const bool made = waitFor([&] { return std::filesystem::exists(written); }, std::chrono::minutes(5));
    program.close();
    if (!made) return false;
    std::error_code error;
    const std::filesystem::path part = kept.string() + ".part";
    std::filesystem::copy_file(written, part, std::filesystem::copy_options::overwrite_existing, error);
    if (!error) std::filesystem::rename(part, kept, error);
    return !error;
}

// Copies the inventory of the library into the configuration folder, making
// it first when no test of this run has; without it the program builds its
// own, as at a first start.
inline void seedPreparedInventory(const std::filesystem::path& configFolder, const std::filesystem::path& library)
{
    const std::filesystem::path folder = VORNIK_PREPARED_INVENTORY_DIR;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const int lock = ::open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0) return;
    ::flock(lock, LOCK_EX);
    const std::filesystem::path kept = folder / partsInventoryName;
    const std::filesystem::path stampFile = folder / "library.txt";
    const std::string stamp = libraryStamp(library);
    bool ready = std::filesystem::exists(kept) && readBytes(stampFile) == stamp;
    if (!ready && makePreparedInventory(library, kept)) {
        writeBytes(stampFile, stamp);
        ready = true;
    }
    if (ready) {
        std::filesystem::copy_file(kept, configFolder / partsInventoryName,
                                   std::filesystem::copy_options::overwrite_existing, error);
    }
    ::close(lock);
    // Nor does it build the official library's snap information, as after
    // the first start.
    seedSnapShadow(configFolder.parent_path());
}

// A home for a program test: the zipped library as the one search path,
// the settings text after it, and the prepared inventory.
inline void writeLibraryHome(const std::filesystem::path& configFolder, const std::filesystem::path& data,
                             const std::string& settings = std::string())
{
    std::filesystem::create_directories(configFolder);
    std::ofstream(configFolder / "main.cfg") << "<LDrawPaths>\noff->" << (data / "ldraw" / "complete.zip").string()
                                             << "\n" << settings;
    seedPreparedInventory(configFolder, data / "ldraw" / "complete.zip");
}

// A home for a program test of the part bin: the library home with the main
// layout text.
inline void writePartBinHome(const std::filesystem::path& configFolder, const std::filesystem::path& data,
                             const std::string& mainLayout)
{
    writeLibraryHome(configFolder, data, "\n\n[envMan]\nmainLayout=" + mainLayout + "\n");
}

// The program started in the home on the model, once its part bin has its
// content (a fatal failure when it does not come up).
inline void startForPartBin(const std::filesystem::path& home, const std::filesystem::path& model,
                            std::unique_ptr<TRunningProgram>& program)
{
    program = std::make_unique<TRunningProgram>(home, std::vector<std::string>{model.string()});
    ASSERT_NE(program->waitForWindow(), 0u) << readBytes(home / "output.txt");
    ASSERT_TRUE(waitFor([&] { return program->logHas("Partbin background syncing is done."); })) << program->log();
}

// The same with a part bin window binWidth pixels wide left of the edit area.
inline void writePartBinHome(const std::filesystem::path& configFolder, const std::filesystem::path& data,
                             int binWidth)
{
    writePartBinHome(configFolder, data, "[ver " + std::to_string(binWidth) + " [partBin] [editArea]]");
}

}  // namespace vornik::test
