// Filling a user folder from a seed archive of 10,000 small files in 100
// subfolders: a first start that restores every file, and a start with
// "alwaysCheckAll" on a complete folder, which reads the archive and tests
// every name but writes nothing.
//
// Figures: time per synchronisation, and entries per second (items_per_second).
#include <benchmark/benchmark.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/shell/app_environment.h"
#include "base/log_section.h"
#include "base/logger.h"

namespace {

namespace fs = std::filesystem;

constexpr int entryCount = 10000;
constexpr int folderCount = 100;

// Builds the archive once per benchmark run, outside the timed loop, so the rounds share one seed.
// The process id in the folder name keeps two simultaneous runs apart.
struct TSeedBench {
    TSeedBench()
    {
        root = fs::temp_directory_path() / ("vornik-seed-bench-" + std::to_string(::getpid()));
        fs::create_directories(root);
        seed = root / "templates.sf";
        wxFFileOutputStream file(wxString::FromUTF8(seed.string()));
        wxZipOutputStream zip(file);
        for (int i = 0; i < entryCount; ++i) {
            // The remainder spreads the files evenly, 100 to a subfolder: entry 1234 becomes
            // sub34/file1234.ldr.
            const std::string name = "sub" + std::to_string(i % folderCount) + "/file" + std::to_string(i) + ".ldr";
            zip.PutNextEntry(wxString::FromUTF8(name));
            const std::string text =
                "0 File " + std::to_string(i) + "\n0 Name: " + name + "\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n";
            zip.Write(text.data(), text.size());
        }
        // Writes the zip's central directory, which a reader needs to find the entries.
        zip.Close();
    }
    ~TSeedBench()
    {
        // The overload taking an error code reports a failed removal there instead of throwing out
        // of the destructor.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // The log section opens and closes inside the call, so its cost is part of each measured
    // round.
    bool sync(TSeedState& state)
    {
        TLogSection section(logLevelProgress, TLogSection::endSuccess, "%s", "seed bench");
        return env.syncSeed(section, TWideString(seed.string(), true), TWideString(folder().string() + "/", true),
                            state);
    }

    // Lies beside the archive, not around it, so deleting this folder between rounds leaves the
    // seed in place.
    fs::path folder() const { return root / "user"; }

    fs::path root;
    fs::path seed;
    TAppEnvironment env{TWideString("/tmp")};
};

void firstStartRestore(benchmark::State& state)
{
    TSeedBench bench;
    for (auto _ : state) {
        state.PauseTiming();
        // Drops what the previous round restored, with the clock stopped; in the first round there
        // is nothing to remove, which is not an error.
        fs::remove_all(bench.folder());
        TSeedState seedState;
        state.ResumeTiming();
        if (!bench.sync(seedState)) state.SkipWithError("sync failed");
    }
    state.SetItemsProcessed(state.iterations() * entryCount);
}
BENCHMARK(firstStartRestore)->Unit(benchmark::kMillisecond);

void checkCompleteFolder(benchmark::State& state)
{
    TSeedBench bench;
    TSeedState first;
    // Fills the folder before timing starts; the rounds below take over the lastFullUpdate held in
    // this state.
    bench.sync(first);
    for (auto _ : state) {
        // A new state each round keeps changes made by one sync from reaching the next.
        TSeedState seedState;
        seedState.lastFullUpdate = first.lastFullUpdate;
        seedState.alwaysCheckAll = true;
        if (!bench.sync(seedState)) state.SkipWithError("sync failed");
    }
    state.SetItemsProcessed(state.iterations() * entryCount);
}
BENCHMARK(checkCompleteFolder)->Unit(benchmark::kMillisecond);

}  // namespace
