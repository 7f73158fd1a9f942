// Walks over the reference tree of an open document.
//
// checkChain: the circular reference check of a chain of sub-models n deep,
// once from the main model and once for every sub-model in file order (each
// check goes down to the depth limit, then the next unchecked sub-model
// starts a tree of its own). The document is opened again, outside the
// timing, for every run: the check cuts what nests too deep.
//
// wideModel: the box and the statistics of a model with 200,000 references
// to the 2 x 4 brick of the official library in four orientations: cold
// (every kept box dropped before the run, as a change does) and warm.
//
// modelBoxCold: the box of a model of the models folder with every kept box
// dropped, as the view's fit at the start of the program takes it: each part
// in each of the orientations the model gives it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "base/bounding_box.h"
#include "base/matrix.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_model_stats.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_library_manager.h"
#include "library/ld_search_path.h"
#include "library/ld_thread_manager.h"
#include "support/bench_data.h"

namespace {

constexpr int wideReferenceCount = 200000;
constexpr int workerCount = 4;
constexpr double millimetresPerUnit = 0.4;

std::filesystem::path scratchFile(const std::string& name, const std::string& text)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / ("vornik-bench-" + name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::string chainText(int depth)
{
    std::string text;
    for (int k = 0; k <= depth; k++) {
        text += "0 FILE m" + std::to_string(k) + ".ldr\r\n0 !LDRAW_ORG Model\r\n";
        if (k < depth) text += "1 16 10 0 0 1 0 0 0 1 0 0 0 1 m" + std::to_string(k + 1) + ".ldr\r\n";
    }
    return text;
}

// A library manager with workers, searching the official library when asked.
std::unique_ptr<TLDLibraryManager> makeLibrary(const std::filesystem::path* archive)
{
    auto manager = std::make_unique<TLDLibraryManager>();
    libMan = manager.get();
    if (archive) {
        auto entry = std::make_unique<TLDSearchPath>();
        entry->parseLine(TWideString("off -> " + archive->string(), true));
        manager->searchPaths.add(std::move(entry));
    }
    manager->initLocations(nullptr);
    manager->defThreadCount = workerCount;
    manager->threadManager->start();
    return manager;
}

TLDSubFile* openLoaded(TLDLibraryManager& manager, const std::filesystem::path& path)
{
    TLDSubFile* main = manager.openFilePath(TWideString(path.string(), true), false);
    manager.threadManager->waitForFileLoads();
    manager.processJobResults();
    return main;
}

void checkChain(benchmark::State& state, bool everySubFile)
{
    const int depth = static_cast<int>(state.range(0));
    const std::filesystem::path path = scratchFile("chain-" + std::to_string(depth) + ".mpd", chainText(depth));
    for (auto _ : state) {
        state.PauseTiming();
        auto manager = makeLibrary(nullptr);
        TLDSubFile* main = openLoaded(*manager, path);
        if (!main) {
            state.SkipWithError("the chain did not open");
            break;
        }
        state.ResumeTiming();
        if (everySubFile) {
            for (TLDSubFile* subFile : main->file->subFiles) subFile->checkDependencies();
        } else {
            main->checkDependencies();
        }
        state.PauseTiming();
        libMan = nullptr;
        manager.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove(path);
}
// Opening the chain takes far longer than checking it: a few runs are enough.
constexpr int chainRuns = 5;
BENCHMARK_CAPTURE(checkChain, fromMain, false)
    ->Arg(5000)->Arg(10000)->Arg(15000)->Iterations(chainRuns)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(checkChain, everySubFile, true)
    ->Arg(5000)->Arg(10000)->Arg(15000)->Iterations(chainRuns)->Unit(benchmark::kMillisecond);

std::string wideModelText()
{
    // Quarter turns about Y: the orientations a model of bricks uses most.
    const char* rotations[] = {"1 0 0 0 1 0 0 0 1", "0 0 1 0 1 0 -1 0 0", "-1 0 0 0 1 0 0 0 -1",
                               "0 0 -1 0 1 0 1 0 0"};
    std::string text = "0 Wide model\r\n0 !LDRAW_ORG Model\r\n";
    for (int i = 0; i < wideReferenceCount; i++) {
        text += "1 4 " + std::to_string(i % 400 * 40) + " " + std::to_string(-(i / 400) * 24) + " 0 " +
                rotations[i % 4] + " 3001.dat\r\n";
    }
    return text;
}

void wideModel(benchmark::State& state, bool statistics, bool cold)
{
    const auto dir = vornik::bench::benchDataDir();
    if (!dir) {
        state.SkipWithError("VORNIK_TEST_DATA not set");
        return;
    }
    const std::filesystem::path archive = *dir / "ldraw" / "complete.zip";
    const std::filesystem::path path = scratchFile("wide.ldr", wideModelText());
    auto manager = makeLibrary(&archive);
    TLDSubFile* main = openLoaded(*manager, path);
    if (!main) {
        state.SkipWithError("the model did not open");
        return;
    }
    main->checkDependencies();
    TLDModelStats stats;
    TBoundingBox box;
    for (auto _ : state) {
        // Every kept box is dropped by a change anywhere in the library.
        if (cold) manager->changeCount++;
        if (statistics) {
            main->getStatistics(stats, true, -1);
        } else {
            main->calcBoundingBox(box, nullptr);
        }
    }
    if (statistics) state.counters["parts"] = stats.modelParts;
    state.counters["widthMm"] = statistics ? stats.sizeMmX : box.extent().x * millimetresPerUnit;
    libMan = nullptr;
    manager.reset();
    std::filesystem::remove(path);
}
void modelBoxCold(benchmark::State& state, const char* model)
{
    const auto dir = vornik::bench::benchDataDir();
    if (!dir) {
        state.SkipWithError("VORNIK_TEST_DATA not set");
        return;
    }
    const std::filesystem::path archive = *dir / "ldraw" / "complete.zip";
    auto manager = makeLibrary(&archive);
    TLDSubFile* main = openLoaded(*manager, *dir / "models" / model);
    if (!main) {
        state.SkipWithError("the model did not open");
        return;
    }
    main->checkDependencies();
    TBoundingBox box;
    for (auto _ : state) {
        manager->changeCount++;
        main->calcBoundingBox(box, nullptr);
    }
    state.counters["widthMm"] = box.extent().x * millimetresPerUnit;
    libMan = nullptr;
    manager.reset();
}
BENCHMARK_CAPTURE(modelBoxCold, atst, "10174-1-ImperialAT-ST-UCS.mpd")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(modelBoxCold, scale10xAtst, "scale-10x-atst.mpd")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wideModel, boxCold, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wideModel, boxWarm, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wideModel, statisticsCold, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wideModel, statisticsWarm, true, false)->Unit(benchmark::kMillisecond);

}  // namespace
