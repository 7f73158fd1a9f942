// Opening a model against the zipped official library until every file it
// references is loaded and parsed, on the worker pool: the library manager is
// made, the archive indexed, the roots built, the model opened, and the
// results of the workers collected.
//
// Figures: wall time per model, with the archive's index and the roots made
// inside the timing and with them ready, the files and lines loaded, the time
// the library manager takes to close again (outside the timing), and the peak
// resident memory of the process (run one model per process for a figure of
// its own).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <string>

#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_library_manager.h"
#include "library/ld_thread_manager.h"
#include "support/bench_data.h"
#include "support/bench_library.h"

namespace {

// withIndex: the library manager, the archive's index and the roots are made
// inside the timing; otherwise only the model's opening and loading is timed.
// workers: the worker threads that load the files.
void openModel(benchmark::State& state, const char* model, bool withIndex, int workers)
{
    const auto dir = vornik::bench::benchDataDir();
    if (!dir) {
        state.SkipWithError("VORNIK_TEST_DATA not set");
        return;
    }
    const std::string library = (*dir / "ldraw" / "complete.zip").string();
    const TWideString modelPath((*dir / "models" / model).string(), true);
    int files = 0;
    long lines = 0;
    double teardownMs = 0;
    for (auto _ : state) {
        if (!withIndex) state.PauseTiming();
        auto manager = std::make_unique<TLDLibraryManager>();
        libMan = manager.get();
        vornik::bench::startLibrary(*manager, library, workers);
        if (!withIndex) state.ResumeTiming();
        manager->openFilePath(modelPath, false);
        manager->threadManager->waitForFileLoads();
        manager->processJobResults();
        state.PauseTiming();
        files = manager->openFiles.count();
        lines = 0;
        for (TLDFile* file : manager->openFiles) lines += file->lines.count;
        libMan = nullptr;
        // Closing the library is not part of opening a model; its time is a
        // figure of its own.
        const auto start = std::chrono::steady_clock::now();
        manager.reset();
        teardownMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.ResumeTiming();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["files"] = files;
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["teardownMs"] = teardownMs;
    state.counters["peakRssMB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
// The first opening in a process of its own (scripts/bench.sh): everything cold.
BENCHMARK_CAPTURE(openModel, atstCold, "10174-1-ImperialAT-ST-UCS.mpd", true, 8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
// The same with one worker: how much the workers gain over one.
BENCHMARK_CAPTURE(openModel, atstColdOneWorker, "10174-1-ImperialAT-ST-UCS.mpd", true, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(openModel, atst, "10174-1-ImperialAT-ST-UCS.mpd", true, 8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(openModel, scaleAtst, "scale-10x-atst.mpd", true, 8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(openModel, atstIndexReady, "10174-1-ImperialAT-ST-UCS.mpd", false, 8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(openModel, scaleAtstIndexReady, "scale-10x-atst.mpd", false, 8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
