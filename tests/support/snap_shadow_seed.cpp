#include "support/snap_shadow_seed.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>
#include <system_error>

#include "base/wide_string.h"
#include "snap/snap_info_generator_archive.h"
#include "support/test_data.h"

namespace vornik::test {

namespace {

// Held while the kept archive is checked and built: test programs run at once.
class TFolderLock {
public:
    explicit TFolderLock(const std::filesystem::path& file) : fd(::open(file.c_str(), O_CREAT | O_RDWR, 0644))
    {
        if (fd >= 0) ::flock(fd, LOCK_EX);
    }
    ~TFolderLock()
    {
        if (fd >= 0) ::close(fd);
    }
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;

private:
    int fd;
};

const char* const archiveName = "offLibShadow.csl";

}  // namespace

std::filesystem::path generatedSnapShadow()
{
    const std::optional<std::filesystem::path> data = testDataDir();
    if (!data) return {};
    const std::filesystem::path library = *data / "ldraw" / "complete.zip";
    const std::filesystem::path folder = VORNIK_SNAP_SHADOW_CACHE;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path archive = folder / archiveName;
    const TFolderLock lock(folder / "lock");
    // The stamp tells the library it was built from, not the generator: one
    // kept from before the generator was built again is built anew.
    std::error_code timeError;
    const auto built = std::filesystem::last_write_time(archive, timeError);
    if (!timeError && built < std::filesystem::last_write_time(VORNIK_SNAP_GENERATOR_LIBRARY, timeError)) {
        std::filesystem::remove(snapShadowStampPath(archive.string()), error);
    }
    std::string why;
    if (!buildSnapShadowArchive(TWideString(library.string(), true), archive.string(), why)) return {};
    return archive;
}

void keepSnapShadow(const std::filesystem::path& archive)
{
    const std::filesystem::path folder = VORNIK_SNAP_SHADOW_CACHE;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const TFolderLock lock(folder / "lock");
    const std::filesystem::path kept = folder / archiveName;
    // The stamp goes first and the archive after it under a passing name, so
    // that an interrupted copy leaves a kept archive that is built again.
    std::filesystem::remove(snapShadowStampPath(kept.string()), error);
    const std::filesystem::path passing = kept.string() + ".part";
    std::filesystem::copy_file(archive, passing, std::filesystem::copy_options::overwrite_existing, error);
    if (!error) std::filesystem::rename(passing, kept, error);
    if (!error) {
        std::filesystem::copy_file(snapShadowStampPath(archive.string()), snapShadowStampPath(kept.string()),
                                   std::filesystem::copy_options::overwrite_existing, error);
    }
}

bool seedSnapShadow(const std::filesystem::path& home)
{
    const std::filesystem::path archive = generatedSnapShadow();
    if (archive.empty()) return false;
    const std::filesystem::path target = home / ".vornik" / "shadow" / "offLib";
    std::error_code error;
    std::filesystem::create_directories(target, error);
    const auto overwrite = std::filesystem::copy_options::overwrite_existing;
    std::filesystem::copy_file(archive, target / archiveName, overwrite, error);
    if (error) return false;
    const std::filesystem::path stamp = snapShadowStampPath(archive.string());
    std::filesystem::copy_file(stamp, target / stamp.filename(), overwrite, error);
    return !error;
}

}  // namespace vornik::test
