/*
 * Probes the disk for two entries of a folder.
 */
#include "library/ld_library_check.h"

#include <filesystem>
#include <system_error>

bool isLibraryFolder(const TWideString& folder)
{
    const std::filesystem::path root(folder.toUTF8());
    // Makes a failed lookup count as absent instead of throwing.
    std::error_code error;
    return std::filesystem::exists(root / "parts", error) && std::filesystem::exists(root / "p", error);
}
