#pragma once
// The parts inventory the program builds from the LDraw library at its first
// start, made once for all the program tests of a test run and copied into
// the home of each test that is not about the first start, together with the
// generated snap info shadow archive (support/snap_shadow_seed.h) and the
// part bin as that start left it, its groups filled from the library.
// Building them loads the header of every file of the library and tests
// every part against the rules of every group: several processor-seconds
// under the sanitizers, which each start in a fresh home would spend again.
// The program still checks the copies against the library and the group
// files, as it checks what a user's earlier run left.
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

// What the kept inventory and part bin were made from: the library's path,
// size and time, and the time of the program, whose part bin seed a rebuilt
// program may have changed.
inline std::string libraryStamp(const std::filesystem::path& library)
{
    std::error_code error;
    std::ostringstream stamp;
    stamp << library.string() << '\n'
          << std::filesystem::file_size(library, error) << '\n'
          << std::filesystem::last_write_time(library, error).time_since_epoch().count() << '\n'
          << std::filesystem::last_write_time(VORNIK_PROGRAM, error).time_since_epoch().count() << '\n';
    return stamp.str();
}

// The part bin's folder and the file of its groups' time stamps, in the
// configuration folder.
inline constexpr const char* partBinFolderName = "partBin";
inline constexpr const char* partBinStampsName = "partBinGroups.inf";
// The file that records which seed each folder was last updated from; without
// the part bin's record the program takes the kept files for an older seed's
// and writes the seed's over them.
inline constexpr const char* seedRecordsName = "seeds.cfg";
inline constexpr const char* partBinSeedSection = "[partBin]";
// What is kept of the filled part bin, each beside the kept inventory.
inline constexpr const char* keptPartBin[] = {partBinFolderName, partBinStampsName, seedRecordsName};

// The part bin's section of the seed records.
inline std::string partBinSeedRecord(const std::string& records)
{
    const size_t start = records.find(partBinSeedSection);
    if (start == std::string::npos) return std::string();
    const size_t end = records.find("\n[", start);
    return records.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start);
}

// Copies a file, or a folder with what it holds, that the target does not
// have yet, with their modification times: a part bin group whose file, or
// whose folder of groups, is newer than its stamp is built again. A folder
// the target has gets the files it lacks.
inline void copyKeepingTimes(const std::filesystem::path& from, const std::filesystem::path& to,
                             std::error_code& error)
{
    const bool existed = std::filesystem::exists(to);
    if (!std::filesystem::is_directory(from)) {
        if (existed || !std::filesystem::copy_file(from, to, error)) return;
    } else {
        std::filesystem::create_directories(to, error);
        for (const auto& entry : std::filesystem::directory_iterator(from, error)) {
            copyKeepingTimes(entry.path(), to / entry.path().filename(), error);
            if (error) return;
        }
        if (existed) return;
    }
    std::filesystem::last_write_time(to, std::filesystem::last_write_time(from, error), error);
}

// Starts the program once in a scratch home that names the library and keeps
// the inventory it writes and the part bin it fills into the folder of kept;
// false when they did not come.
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
    // the last header is read; the part bin's groups are written at the end.
    const bool made = waitFor([&] { return std::filesystem::exists(written); }, std::chrono::minutes(5)) &&
                      waitFor([&] { return program.logHas("Partbin background syncing is done."); },
                              std::chrono::minutes(5));
    if (program.close() != 0 || !made) return false;
    std::error_code error;
    const std::filesystem::path folder = kept.parent_path();
    for (const char* name : keptPartBin) std::filesystem::remove_all(folder / name, error);
    copyKeepingTimes(config / partBinFolderName, folder / partBinFolderName, error);
    if (!error) copyKeepingTimes(config / partBinStampsName, folder / partBinStampsName, error);
    const std::string record = partBinSeedRecord(readBytes(config / seedRecordsName));
    if (record.empty()) return false;
    writeBytes(folder / seedRecordsName, record);
    const std::filesystem::path part = kept.string() + ".part";
    if (!error) std::filesystem::copy_file(written, part, std::filesystem::copy_options::overwrite_existing, error);
    if (!error) std::filesystem::rename(part, kept, error);
    return !error;
}

// Whether a home starts with the part bin a first start filled, or without
// one, as at a first start.
enum class TPartBinStart { filled, fresh };

// Copies the inventory of the library, and the filled part bin unless the
// start is to be fresh, into the configuration folder, making them first
// when no test of this run has; without them the program builds its own, as
// at a first start. Part bin files the folder already has are kept.
inline void seedPreparedInventory(const std::filesystem::path& configFolder, const std::filesystem::path& library,
                                  TPartBinStart partBin = TPartBinStart::filled)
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
    bool ready = std::filesystem::exists(kept) && std::filesystem::exists(folder / seedRecordsName) &&
                 readBytes(stampFile) == stamp;
    if (!ready && makePreparedInventory(library, kept)) {
        writeBytes(stampFile, stamp);
        ready = true;
    }
    if (ready) {
        std::filesystem::copy_file(kept, configFolder / partsInventoryName,
                                   std::filesystem::copy_options::overwrite_existing, error);
    }
    if (ready && partBin == TPartBinStart::filled) {
        for (const char* name : keptPartBin) copyKeepingTimes(folder / name, configFolder / name, error);
    }
    ::close(lock);
    // Nor does it build the official library's snap information, as after
    // the first start.
    seedSnapShadow(configFolder.parent_path());
}

// A home for a program test: the zipped library as the one search path,
// the settings text after it, and the prepared inventory and part bin.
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
