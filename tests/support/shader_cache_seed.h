#pragma once
// Mesa's compiled shaders, shared by the program tests of a test run. Under
// the software renderer, compiling the program's shaders is about half of the
// processor time of a start in a fresh home, which a user pays at the first
// start only. When a program run ends, the shaders it compiled join a folder
// of the build (VORNIK_SHADER_CACHE_DIR), and a home without caches starts
// with a copy of that folder, as the home of a user who ran the program
// before. Mesa names each entry by its content, so the entries of programs
// that ran side by side add up; its index of the cache's size is left out,
// and Mesa makes one for each home.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace vornik::test {

inline const std::filesystem::path& keptShaderCache()
{
    static const std::filesystem::path folder = VORNIK_SHADER_CACHE_DIR;
    return folder;
}

// The cache folder (XDG_CACHE_HOME) of the programs run under the home.
inline std::filesystem::path cacheFolderOf(const std::filesystem::path& home) { return home / ".cache"; }

// The folder in which Mesa keeps its shaders under the cache folder.
inline std::filesystem::path mesaShaderCache(const std::filesystem::path& cacheFolder)
{
    return cacheFolder / "mesa_shader_cache";
}

// Copies each entry of `from` that `to` lacks, under a passing name first,
// so that a program reading `to` meanwhile never meets half an entry. Mesa's
// own passing files and its index stay where they are.
inline void addMissingShaders(const std::filesystem::path& from, const std::filesystem::path& to)
{
    namespace fs = std::filesystem;
    std::error_code error;
    for (fs::recursive_directory_iterator it(from, error), end; !error && it != end; it.increment(error)) {
        const fs::path& entry = it->path();
        if (!it->is_regular_file(error) || entry.parent_path() == from || entry.extension() == ".tmp") continue;
        const fs::path target = to / fs::relative(entry, from, error);
        if (error || fs::exists(target, error)) continue;
        fs::create_directories(target.parent_path(), error);
        const fs::path passing = target.string() + ".part" + std::to_string(getpid());
        if (fs::copy_file(entry, passing, error)) fs::rename(passing, target, error);
        fs::remove(passing, error);
    }
}

// Before a start: a home without caches gets the shaders of the run so far.
inline void seedShaderCache(const std::filesystem::path& cacheFolder)
{
    std::error_code error;
    if (std::filesystem::exists(cacheFolder, error)) return;
    addMissingShaders(keptShaderCache(), mesaShaderCache(cacheFolder));
}

// After a program run: the shaders it compiled join those of the run.
inline void keepShaderCache(const std::filesystem::path& cacheFolder)
{
    addMissingShaders(mesaShaderCache(cacheFolder), keptShaderCache());
}

}  // namespace vornik::test
