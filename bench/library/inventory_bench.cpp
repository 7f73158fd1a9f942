// The parts inventory of the zipped official library on the worker pool:
// built from nothing (every header loaded, the cache file written), and
// started again from an up-to-date cache file (read and checked, nothing
// loaded). The library manager, the archive's index and the roots are made
// outside the timing.
//
// Figures: wall time per start, the entries of the parts inventory and the
// header loads the start ran.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/shell/app_environment.h"
#include "library/ld_inventory.h"
#include "library/ld_inventory_entry.h"
#include "library/ld_library_manager.h"
#include "support/bench_data.h"
#include "support/inventory_run.h"

namespace {

constexpr int workerThreads = 8;

// A manager of the zipped library with its workers running.
std::unique_ptr<TLDLibraryManager> makeManager(const std::string& library)
{
    auto manager = std::make_unique<TLDLibraryManager>();
    libMan = manager.get();
    manager->defThreadCount = workerThreads;
    vornik::test::installArchiveLibrary(*manager, library);
    return manager;
}

void buildInventory(benchmark::State& state, bool fromCache)
{
    const auto dir = vornik::bench::benchDataDir();
    if (!dir) {
        state.SkipWithError("VORNIK_TEST_DATA not set");
        return;
    }
    const std::string library = (*dir / "ldraw" / "complete.zip").string();
    const std::filesystem::path config = std::filesystem::temp_directory_path() / "vornik-inventory-bench";
    std::filesystem::remove_all(config);
    std::filesystem::create_directories(config);
    TAppEnvironment environment{TWideString("/inst")};
    environment.cfgDir = TWideString(config.string() + "/", true);
    appEnv = &environment;
    if (fromCache) {
        auto manager = makeManager(library);
        vornik::test::runInventories(*manager, false);
    }
    int entries = 0;
    int loaded = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto manager = makeManager(library);
        state.ResumeTiming();
        loaded = vornik::test::runInventories(*manager, fromCache);
        state.PauseTiming();
        entries = manager->getInventory(0)->count();
        manager.reset();
        libMan = nullptr;
        state.ResumeTiming();
    }
    state.counters["entries"] = entries;
    state.counters["headerLoads"] = loaded;
    appEnv = nullptr;
    std::filesystem::remove_all(config);
}
BENCHMARK_CAPTURE(buildInventory, fromScratch, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(buildInventory, fromCache, true)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
