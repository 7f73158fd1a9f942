// The part bin's first synchronisation over the whole parts inventory of the
// zipped official library, as a first start runs it: the program's own seed
// (search, favourites, history, overview, one group per category and the
// hand-made groups) in a fresh part bin folder, the group contents built on
// two workers and taken over by the GUI thread from the job result list,
// which this loop drives as the program's timer does.
//
// Figures: wall time from the start to the bin being ready, the GUI thread's
// share (preparing the batch and taking the results over) and its longest
// single slice, which is what a frame can be held for.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "bins/part_bin_group.h"
#include "bins/part_bin_manager.h"
#include "library/ld_thread_manager.h"
#include "support/bench_data.h"
#include "support/loaded_library.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A fresh part bin folder from the seed, and an empty configuration folder.
fs::path freshBin(const fs::path& root)
{
    fs::remove_all(root);
    fs::create_directories(root / "config");
    fs::copy(fs::path(VORNIK_PARTBIN_SEED_DIR), root / "bins", fs::copy_options::recursive);
    return root;
}

void firstSync(benchmark::State& state)
{
    const auto dir = vornik::bench::benchDataDir();
    if (!dir) {
        state.SkipWithError("VORNIK_TEST_DATA not set");
        return;
    }
    static vornik::bench::TLoadedLibrary library(*dir / "ldraw" / "complete.zip", "vornik-sync-bench");
    const fs::path root = fs::temp_directory_path() / "vornik-sync-bench-bin";
    double guiTotal = 0.0;
    double guiLongest = 0.0;
    double preparing = 0.0;
    int groups = 0;
    for (auto _ : state) {
        state.PauseTiming();
        freshBin(root);
        auto manager = std::make_unique<TPartBinManager>();
        partBinMan = manager.get();
        manager->setFolders(TWideString((root / "bins").string() + "/", true),
                            TWideString((root / "config").string() + "/", true));
        manager->load();
        state.ResumeTiming();

        guiTotal = 0.0;
        guiLongest = 0.0;
        Clock::time_point slice = Clock::now();
        manager->startBackgroundSync();
        double took = msSince(slice);
        guiTotal += took;
        guiLongest = std::max(guiLongest, took);
        preparing = took;
        while (!(manager->ready && manager->syncState == pbssIdle)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            slice = Clock::now();
            library.manager->processJobResults();
            took = msSince(slice);
            guiTotal += took;
            guiLongest = std::max(guiLongest, took);
        }

        state.PauseTiming();
        groups = manager->groupCount();
        partBinMan = nullptr;
        manager.reset();
        state.ResumeTiming();
    }
    state.counters["gui_total_ms"] = guiTotal;
    state.counters["gui_longest_ms"] = guiLongest;
    state.counters["gui_prepare_ms"] = preparing;
    state.counters["groups"] = groups;
}
BENCHMARK(firstSync)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
