// Main-road list costs: reading a large model file line by line, building a
// sorted name list, and reading and writing a settings file.
#include <benchmark/benchmark.h>

#include <cstdio>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/wide_string_list.h"
#include "support/bench_data.h"

namespace {

namespace fs = std::filesystem;

TWideString pathText(const fs::path& path)
{
    return TWideString(path.string(), true);
}

// A scratch file next to the system's temporary files, removed at exit.
struct ScratchFile {
    fs::path path = fs::temp_directory_path() / ("vornik-lists-bench-" + std::to_string(::getpid()));
    ~ScratchFile() { fs::remove(path); }
};

// The largest real model when available, else a generated one of similar size.
fs::path modelFile(const ScratchFile& scratch)
{
    if (const auto dir = vornik::bench::benchDataDir()) {
        const fs::path model = *dir / "models/10174-1-ImperialAT-ST-UCS-packed.mpd";
        if (fs::exists(model)) {
            return model;
        }
    }
    TWideStringList lines;
    for (int i = 0; i < 20000; ++i) {
        lines.add(TWideString("1 71 0 8 0 1 0 0 0 1 0 0 0 1 3032.dat"));
    }
    lines.saveToFile(pathText(scratch.path));
    return scratch.path;
}

void BM_LoadModelLines(benchmark::State& state)
{
    ScratchFile scratch;
    const TWideString name = pathText(modelFile(scratch));
    const auto bytes = static_cast<int64_t>(fs::file_size(name.toUTF8()));
    TWideStringList lines;
    for (auto _ : state) {
        lines.loadFromFile(name);
        benchmark::DoNotOptimize(lines.count());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_LoadModelLines)->Unit(benchmark::kMillisecond);

void BM_SortedAdd(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        TWideStringList names(true, false, true);
        for (int i = 0; i < count; ++i) {
            // Scrambled part-like names, so that inserts land all over the list.
            names.add(TWideString(std::to_string((i * 7919) % count) + ".dat", false));
        }
        benchmark::DoNotOptimize(names.count());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SortedAdd)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_SettingsRoundTrip(benchmark::State& state)
{
    ScratchFile scratch;
    const TWideString name = pathText(scratch.path);
    TIniFile file;
    for (int g = 0; g < 20; ++g) {
        TIniKeyList& keys = file.getKeyGroup(TWideString("group" + std::to_string(g), false))->keys;
        for (int k = 0; k < 50; ++k) {
            int value = g * k;
            keys.intIO(false, TWideString("key" + std::to_string(k), false), value, 0);
        }
    }
    for (auto _ : state) {
        file.saveToFile(name);
        TIniFile read;
        read.loadFromFile(name);
        benchmark::DoNotOptimize(read.count());
    }
}
BENCHMARK(BM_SettingsRoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace
