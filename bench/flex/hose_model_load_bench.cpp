// Opening a model of 50 hoses against the zipped official library until every
// hose is laid out with its meshes, as a view asks for them: the model (one
// MPD written into a temp folder) places 50 path sub-files made from the
// shipped flexible hose template, each with its end moved elsewhere, so every
// hose has a length and a bend of its own. The floor opens the same model
// with its hoses as plain parts: the generated LDraw blocks a save writes,
// without the path lines, each part's mesh built from them.
//
// Figures: wall time of open, load and preparation; the share of the
// preparation (prepMs) and the library's close (teardownMs, outside the
// timing); the hoses laid out, their segments, and the peak resident memory
// of the process (run one benchmark per process, --benchmark_filter, for a
// figure of its own).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "flex/flex_content_registration.h"
#include "flex/flex_meta_registration.h"
#include "flex/path.h"
#include "flex/vnk_path_cap_meta_line.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_library_manager.h"
#include "library/ld_thread_manager.h"
#include "support/bench_data.h"
#include "support/bench_library.h"

namespace {

namespace fs = std::filesystem;

constexpr int hoseCount = 50;
constexpr int workerThreads = 3;
const fs::path hoseTemplate = fs::path(VORNIK_TEMPLATES_SEED_DIR) / "flexible_hose.dat";

// The template's end point and end cap, and where the hoses' ends go instead.
const char* const templateEndPoint = "[posOri=0 -198 0 ";
const char* const templateEndCap = "[posOri=0 -199 0 ";
const char* const templateName = "0 Name: flexible_hose.dat";

std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void replaceOnce(std::string& text, const std::string& what, const std::string& with)
{
    const size_t at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
}

std::string placementText(double x, double y, double z)
{
    char out[96];
    std::snprintf(out, sizeof(out), "[posOri=%g %g %g ", x, y, z);
    return out;
}

std::string hoseName(int i)
{
    char out[32];
    std::snprintf(out, sizeof(out), "hose%02d.dat", i);
    return out;
}

// The template as hose i: its own name, its end (and the end cap with it)
// pulled out to between 120 and 420 units and off to the side.
std::string hoseText(const std::string& shipped, int i)
{
    std::string text = shipped;
    replaceOnce(text, templateName, "0 Name: " + hoseName(i));
    const double x = 20.0 * (i % 5);
    const double y = -(120.0 + 6.0 * i);
    const double z = 10.0 * (i % 3);
    replaceOnce(text, templateEndPoint, placementText(x, y, z));
    replaceOnce(text, templateEndCap, placementText(x, y - 1, z));
    return text;
}

// The MPD: a main model placing the 50 hoses on a grid, then the hoses.
std::string hoseModel()
{
    const std::string shipped = readText(hoseTemplate);
    std::string text = "0 FILE hoses.ldr\r\n0 Fifty hoses\r\n0 Name: hoses.ldr\r\n0 Author: Bench\r\n";
    for (int i = 0; i < hoseCount; i++) {
        char line[128];
        std::snprintf(line, sizeof(line), "1 16 %d 0 %d 1 0 0 0 1 0 0 0 1 %s\r\n", 80 * (i % 10), 80 * (i / 10),
                      hoseName(i).c_str());
        text += line;
    }
    for (int i = 0; i < hoseCount; i++) text += "\r\n0 FILE " + hoseName(i) + "\r\n" + hoseText(shipped, i);
    return text;
}

// The saved model without its path lines: every hose is its generated block.
std::string withoutPathLines(const std::string& saved)
{
    std::istringstream in(saved);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("0 !VORNIK ", 0) == 0) continue;
        out += line + "\n";
    }
    return out;
}

struct TPrepared {
    TLDSubFile* main = nullptr;
    int hoses = 0;
    int laidOut = 0;
    long segments = 0;
    int ready = 0;
    double prepMs = 0;
};

// Opens the model in the manager and prepares every sub-file of its file but
// the main one, and the parts that hoses place apart from their meshes (the
// caps), as a view asks for them.
TPrepared openAndPrepare(TLDLibraryManager& manager, const fs::path& model)
{
    TPrepared out;
    TLDSubFile* main = manager.openFilePath(TWideString(model.string(), true), false);
    manager.threadManager->waitForFileLoads();
    manager.processJobResults();
    out.main = main;
    if (!main) return out;
    const auto start = std::chrono::steady_clock::now();
    std::vector<TLDSubFile*> queued;
    auto queue = [&](TLDSubFile* subFile) {
        if (!subFile || subFile->state != sfLoaded) return;
        if (std::find(queued.begin(), queued.end(), subFile) != queued.end()) return;
        subFile->state = sfPrepping;
        manager.threadManager->queueRenderPrep(subFile);
        queued.push_back(subFile);
    };
    std::vector<TPath*> paths;
    for (TLDSubFile* subFile : main->file->subFiles) {
        if (subFile == main) continue;
        if (auto* path = dynamic_cast<TPath*>(subFile->contentHandler.get())) {
            paths.push_back(path);
            path->refreshMetas();
            for (TVNKPathCapMetaLine* cap : path->caps) queue(cap->getRefSubFile());
        }
        queue(subFile);
    }
    manager.threadManager->waitForRenderPrep(true);
    out.prepMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    for (TLDSubFile* subFile : queued) out.ready += subFile->state == sfReady;
    out.hoses = static_cast<int>(paths.size());
    for (TPath* path : paths) {
        out.laidOut += path->laidOut;
        out.segments += static_cast<long>(path->layout.segments.size());
    }
    return out;
}

struct TModels {
    fs::path folder;
    fs::path hoses;
    fs::path floor;
    bool made = false;
};

// The hose model, and the floor from a save of it, made once per run.
const TModels& models(const std::string& library)
{
    static TModels made = [&] {
        // The path lines and handlers, as the program registers them at its start.
        registerFlexMetas();
        registerFlexContentHandlers();
        TModels out;
        out.folder = fs::temp_directory_path() / "vornik-hose-load-bench";
        fs::remove_all(out.folder);
        fs::create_directories(out.folder);
        out.hoses = out.folder / "hoses.mpd";
        out.floor = out.folder / "plain.mpd";
        std::ofstream(out.hoses, std::ios::binary) << hoseModel();
        const fs::path saved = out.folder / "saved.mpd";
        fs::copy_file(out.hoses, saved);
        auto manager = std::make_unique<TLDLibraryManager>();
        libMan = manager.get();
        vornik::bench::startLibrary(*manager, library, workerThreads);
        TLDSubFile* main = openAndPrepare(*manager, saved).main;
        if (main) {
            main->file->mainChanged = true;
            out.made = main->file->save(false, nullptr, nullptr);
        }
        libMan = nullptr;
        manager.reset();
        std::ofstream(out.floor, std::ios::binary) << withoutPathLines(readText(saved));
        return out;
    }();
    return made;
}

void openModel(benchmark::State& state, bool plain)
{
    const auto dir = vornik::bench::benchDataDir();
    if (!dir) {
        state.SkipWithError("VORNIK_TEST_DATA not set");
        return;
    }
    const std::string library = (*dir / "ldraw" / "complete.zip").string();
    const TModels& files = models(library);
    if (!files.made) {
        state.SkipWithError("the hose model could not be saved for the floor");
        return;
    }
    TPrepared prepared;
    double teardownMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto manager = std::make_unique<TLDLibraryManager>();
        libMan = manager.get();
        vornik::bench::startLibrary(*manager, library, workerThreads);
        state.ResumeTiming();
        prepared = openAndPrepare(*manager, plain ? files.floor : files.hoses);
        state.PauseTiming();
        libMan = nullptr;
        const auto start = std::chrono::steady_clock::now();
        manager.reset();
        teardownMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.ResumeTiming();
    }
    if (!plain && prepared.laidOut != hoseCount) state.SkipWithError("not every hose was laid out");
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["hoses"] = prepared.hoses;
    state.counters["laidOut"] = prepared.laidOut;
    state.counters["segments"] = static_cast<double>(prepared.segments);
    state.counters["ready"] = prepared.ready;
    state.counters["prepMs"] = prepared.prepMs;
    state.counters["teardownMs"] = teardownMs;
    state.counters["peakRssMB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_FiftyHoses(benchmark::State& state) { openModel(state, false); }
BENCHMARK(BM_FiftyHoses)->Unit(benchmark::kMillisecond)->UseRealTime();

// Floor: the same hoses as plain parts of their generated blocks.
void BM_FiftyHosesFloorPlainParts(benchmark::State& state) { openModel(state, true); }
BENCHMARK(BM_FiftyHosesFloorPlainParts)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
