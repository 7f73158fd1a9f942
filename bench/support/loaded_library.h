#pragma once
// The library manager of the zipped official library with its inventories
// loaded on a few workers, over a fresh configuration folder; a benchmark
// makes it at its first use and keeps it for the whole run.
#include <filesystem>
#include <memory>
#include <string>

#include "app/shell/app_environment.h"
#include "library/ld_inventory.h"
#include "library/ld_library_manager.h"
#include "support/inventory_run.h"

namespace vornik::bench {

struct TLoadedLibrary {
    static constexpr int workerThreads = 2;

    TLoadedLibrary(const std::filesystem::path& archive, const std::string& configName)
        : config(std::filesystem::temp_directory_path() / configName)
    {
        std::filesystem::remove_all(config);
        std::filesystem::create_directories(config);
        environment.cfgDir = TWideString(config.string() + "/", true);
        appEnv = &environment;
        manager = std::make_unique<TLDLibraryManager>();
        libMan = manager.get();
        manager->defThreadCount = workerThreads;
        vornik::test::installArchiveLibrary(*manager, archive);
        vornik::test::runInventories(*manager, false);
    }
    const TLDInventory& inventory() const { return *manager->getInventory(0); }

    std::filesystem::path config;
    TAppEnvironment environment{TWideString("/inst")};
    std::unique_ptr<TLDLibraryManager> manager;
};

}  // namespace vornik::bench
