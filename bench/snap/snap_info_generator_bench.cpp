// The snap info generator over the whole zipped official library, as the
// program runs it at the first start: every part's shadow file generated on
// the library's workers and the archive written. Against it the floor: every
// file the generator asks for read from the archive once, on one thread, which
// is what it has to read at least.
//
// Figures: wall time per build with 2, 4, 8 and 16 workers (half of them run
// the generator's pieces); the archive's size in bytes as a counter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "library/ld_library_manager.h"
#include "library/ld_thread_manager.h"
#include "snap/snap_info_generator.h"
#include "snap/snap_info_generator_source.h"
#include "snap/snap_info_generator_task.h"
#include "support/bench_data.h"

namespace {

std::string libraryPath(benchmark::State& state)
{
    const auto dir = vornik::bench::benchDataDir();
    if (!dir) {
        state.SkipWithError("VORNIK_TEST_DATA not set");
        return {};
    }
    return (*dir / "ldraw" / "complete.zip").string();
}

// A source that notes every path it was asked for, found or not.
class TNotingSource : public TSnapLibrarySource {
public:
    explicit TNotingSource(const TSnapLibrarySource& inner) : inner(inner) {}
    bool readFile(const std::string& path, std::string& bytes) const override
    {
        std::lock_guard lock(mutex);
        asked.insert(path);
        return inner.readFile(path, bytes);
    }
    std::vector<std::string> partNames() const override { return inner.partNames(); }
    std::string stampText() const override { return inner.stampText(); }

    const TSnapLibrarySource& inner;
    mutable std::mutex mutex;
    mutable std::set<std::string> asked;
};

void BM_ReadEveryLibraryFile(benchmark::State& state)
{
    const std::string library = libraryPath(state);
    if (library.empty()) return;
    const std::unique_ptr<TSnapLibrarySource> source = openSnapLibrarySource(TWideString(library, true));
    // The paths the generator asks for, found once outside the timing.
    TNotingSource noting(*source);
    TSnapInfoGenerator generator(noting);
    for (const std::string& part : source->partNames()) generator.shadowText(part);
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        std::string text;
        for (const std::string& path : noting.asked) {
            if (source->readFile(path, text)) bytes += text.size();
        }
    }
    state.counters["paths"] = static_cast<double>(noting.asked.size());
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReadEveryLibraryFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GenerateShadowArchive(benchmark::State& state)
{
    const std::string library = libraryPath(state);
    if (library.empty()) return;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vornik-snap-generator-bench";
    std::filesystem::create_directories(folder);
    const std::string archive = (folder / "offLibShadow.csl").string();
    TLDLibraryManager manager;
    libMan = &manager;
    manager.defThreadCount = static_cast<int>(state.range(0));
    manager.threadManager->start();
    for (auto _ : state) {
        manager.runInBackground(std::make_unique<TSnapShadowBuild>(
            manager, openSnapLibrarySource(TWideString(library, true)), archive));
        while (!manager.backgroundTasks.empty()) {
            manager.processJobResults();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    manager.threadManager->stop();
    libMan = nullptr;
    state.counters["archive_bytes"] = static_cast<double>(std::filesystem::file_size(archive));
    state.counters["workers"] = static_cast<double>(state.range(0));
    // Background pieces take at most half the workers.
    state.counters["threads"] = static_cast<double>(std::max<int64_t>(1, state.range(0) / 2));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_GenerateShadowArchive)->Arg(2)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
