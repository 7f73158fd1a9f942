// The real program started under the display (run the benchmark under
// xvfb-run) with a scratch home that knows the parts library, closed after
// its first complete frame: the time from its entry to the first frame on
// screen that shows the model whole (the benchmark's time), the time its
// shutdown took and its resident memory after the start, as the program
// reports them, and the wall time of the whole run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "support/bench_data.h"

namespace {

namespace fs = std::filesystem;

struct TRunFigures {
    double firstFrameMs = -1.0;
    double shutdownMs = -1.0;
    long residentKb = -1;
    double wallMs = 0.0;
};

// A home that stays for the whole benchmark, as a user's home does between starts.
class TScratchHome {
public:
    explicit TScratchHome(const fs::path& library)
    {
        char pattern[] = "/tmp/vornik-bench-XXXXXX";
        path = mkdtemp(pattern);
        fs::create_directories(path / ".vornik");
        std::ofstream(path / ".vornik" / "main.cfg") << "<LDrawPaths>\noff->" << library.string() << "\n";
    }
    ~TScratchHome() { fs::remove_all(path); }
    TScratchHome(const TScratchHome&) = delete;
    TScratchHome& operator=(const TScratchHome&) = delete;

    fs::path path;
};

TRunFigures runOnce(const fs::path& home, const std::string& arguments)
{
    // Without a runtime folder the program keeps its single-instance channel in
    // the scratch home, so a copy the user runs is never handed the run.
    const std::string command = "env -u XDG_RUNTIME_DIR HOME='" + home.string() + "' VORNIK_DIALOG_ANSWERS=/dev/null " VORNIK_PROGRAM
                                " --exit-after-first-frame " + arguments + " 2>/dev/null";
    TRunFigures figures;
    const auto start = std::chrono::steady_clock::now();
    std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    if (!output) return figures;
    char line[256];
    while (std::fgets(line, sizeof line, output.get())) {
        std::sscanf(line, "First complete frame after %lf ms, resident memory %ld kB", &figures.firstFrameMs,
                    &figures.residentKb);
        std::sscanf(line, "Shutdown took %lf ms", &figures.shutdownMs);
    }
    output.reset();
    figures.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return figures;
}

void startToFirstFrame(benchmark::State& state, const std::string& model)
{
    const auto data = vornik::bench::benchDataDir();
    if (!data) {
        state.SkipWithError("VORNIK_TEST_DATA is not set");
        return;
    }
    TScratchHome home(*data / "ldraw" / "complete.zip");
    const std::string arguments = model.empty() ? "" : (*data / "models" / model).string();
    // The first start of a home differs from the later ones; it is not measured.
    runOnce(home.path, arguments);
    double shutdownMs = 0.0;
    double residentKb = 0.0;
    double wallMs = 0.0;
    for (auto _ : state) {
        const TRunFigures figures = runOnce(home.path, arguments);
        if (figures.firstFrameMs < 0 || figures.shutdownMs < 0) {
            state.SkipWithError("the program reported no first frame");
            return;
        }
        state.SetIterationTime(figures.firstFrameMs / 1000.0);
        shutdownMs += figures.shutdownMs;
        residentKb += static_cast<double>(figures.residentKb);
        wallMs += figures.wallMs;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["shutdown_ms"] = shutdownMs / runs;
    state.counters["resident_kB"] = residentKb / runs;
    state.counters["wall_ms"] = wallMs / runs;
}

void BM_StartNoFile(benchmark::State& state) { startToFirstFrame(state, ""); }
void BM_StartWithATST(benchmark::State& state) { startToFirstFrame(state, "10174-1-ImperialAT-ST-UCS.mpd"); }

BENCHMARK(BM_StartNoFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StartWithATST)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
