// Render preparation of every part of the zipped official library on the
// worker pool: the parts (and everything they use) are loaded outside the
// timing, then every part's mesh is built by 8 workers, the way views ask for
// it. A second pass on the calling thread times each part on its own.
//
// Figures: wall time of the whole pass on 8 workers, the parts prepared and
// failed, the median and 95th percentile time per part (single thread), the
// slowest part, the sum of the single-thread times (against which the wall
// time on the workers shows the speed-up), and the peak resident memory of
// the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/library_texture_maker.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_lib_location.h"
#include "library/ld_library_manager.h"
#include "library/ld_search_path.h"
#include "library/ld_thread_manager.h"
#include "support/bench_data.h"

namespace {

constexpr int workerThreads = 8;

// The part files directly in the archive's "parts/" folder.
std::vector<std::string> partNames(const std::filesystem::path& zipPath)
{
    std::vector<std::string> names;
    TLDLibLocation archive(TWideString(zipPath.string(), true));
    for (int i = 0; i < archive.index.count(); i++) {
        const std::string name = archive.index.name(i).toUTF8();
        const size_t at = name.find("parts/");
        if (at == std::string::npos) continue;
        const std::string rest = name.substr(at + 6);
        if (rest.find('/') != std::string::npos || rest.size() < 5) continue;
        if (rest.compare(rest.size() - 4, 4, ".dat") == 0) names.push_back(rest);
    }
    return names;
}

// The part-like sub-files the model places, each once.
std::vector<TLDSubFile*> placedParts(TLDSubFile* model)
{
    std::vector<TLDSubFile*> parts;
    for (int i = 0; model && i < model->lineCount; i++) {
        TLDLine* line = model->getLine(i);
        TLDSubFile* used = line->lineType == ltRef ? line->getRefSubFile() : nullptr;
        if (used && (used->renderMode == rmPartMesh || used->renderMode == rmSubPartMesh)) parts.push_back(used);
    }
    std::sort(parts.begin(), parts.end());
    parts.erase(std::unique(parts.begin(), parts.end()), parts.end());
    return parts;
}

void prepareAllParts(benchmark::State& state)
{
    const auto dir = vornik::bench::benchDataDir();
    if (!dir) {
        state.SkipWithError("VORNIK_TEST_DATA not set");
        return;
    }
    const std::filesystem::path zip = *dir / "ldraw" / "complete.zip";
    const std::filesystem::path modelPath = std::filesystem::temp_directory_path() / "vornik-render-prep-bench.ldr";
    {
        std::ofstream model(modelPath, std::ios::binary);
        model << "0 Every part\r\n";
        for (const std::string& name : partNames(zip)) model << "1 16 0 0 0 1 0 0 0 1 0 0 0 1 " << name << "\r\n";
    }
    // Textured parts get their textures made as in the program.
    TLibraryTextureMaker::install();
    auto manager = std::make_unique<TLDLibraryManager>();
    libMan = manager.get();
    auto entry = std::make_unique<TLDSearchPath>();
    entry->parseLine(TWideString("off -> " + zip.string(), true));
    manager->searchPaths.add(std::move(entry));
    manager->defThreadCount = workerThreads;
    manager->threadManager->start();
    manager->initLocations(nullptr);
    TLDSubFile* model = manager->openFilePath(TWideString(modelPath.string(), true), false);
    manager->threadManager->waitForFileLoads();
    manager->processJobResults();
    const std::vector<TLDSubFile*> parts = placedParts(model);
    int ready = 0;
    int failed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (TLDSubFile* part : parts) {
            part->releaseRenderMesh(true);
            part->state = sfPrepping;
        }
        state.ResumeTiming();
        for (TLDSubFile* part : parts) manager->threadManager->queueRenderPrep(part);
        manager->threadManager->waitForRenderPrep(true);
        state.PauseTiming();
        ready = failed = 0;
        for (TLDSubFile* part : parts) (part->state == sfReady ? ready : failed)++;
        state.ResumeTiming();
    }
    // Each part alone on this thread, for the spread of times per part.
    std::vector<double> times;
    double slowest = 0;
    double serial = 0;
    for (TLDSubFile* part : parts) {
        const auto start = std::chrono::steady_clock::now();
        part->prepData();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        slowest = std::max(slowest, times.back());
        serial += times.back();
    }
    std::sort(times.begin(), times.end());
    auto at = [&times](double share) { return times.empty() ? 0.0 : times[size_t(share * double(times.size() - 1))]; };
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["parts"] = static_cast<double>(parts.size());
    state.counters["ready"] = ready;
    state.counters["failed"] = failed;
    state.counters["p50ms"] = at(0.5);
    state.counters["p95ms"] = at(0.95);
    state.counters["maxMs"] = slowest;
    state.counters["serialMs"] = serial;
    state.counters["peakRssMB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    manager.reset();
    libMan = nullptr;
    std::filesystem::remove(modelPath);
}
BENCHMARK(prepareAllParts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
