// Opening the zipped official library (reading and sorting the index of its
// ~27,800 entries and finding its internal root) and resolving reference
// names through its directory caches, as every loaded file does for each of
// its references.
//
// Figures: the time to open the archive, and the time per resolved name with
// the folder listings already cached (items_per_second).
#include <benchmark/benchmark.h>

#include <memory>

#include "base/wide_string.h"
#include "library/ld_dir_cache_list.h"
#include "library/ld_lib_location.h"
#include "library/ld_library_manager.h"
#include "library/ld_search_path.h"
#include "support/bench_data.h"

namespace {

TWideString archivePath()
{
    const auto dir = vornik::bench::benchDataDir();
    return dir ? TWideString((*dir / "ldraw/complete.zip").string(), true) : TWideString();
}

// Iterations(1) in a process of its own (scripts/bench.sh) is the first
// opening in a fresh process; the repeated form measures it warm.
void openCompleteZip(benchmark::State& state)
{
    const TWideString path = archivePath();
    if (path.isEmpty()) {
        state.SkipWithError("VORNIK_TEST_DATA not set");
        return;
    }
    int entries = 0;
    for (auto _ : state) {
        TLDLibLocation archive(path);
        entries = archive.index.count();
        benchmark::DoNotOptimize(archive.rootFound);
    }
    state.counters["entries"] = entries;
}
BENCHMARK(openCompleteZip)->Name("openCompleteZipCold")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(openCompleteZip)->Unit(benchmark::kMillisecond);

// 2,000 reference names spread over the library's parts, sub-parts and
// primitives, in the form reference lines use ("s\3001s01.dat").
void collectNames(const TLDLibLocation& archive, TWideStringList& names)
{
    TWideStringList candidates;
    for (int i = 0; i < archive.index.count(); i++) {
        const TWideString entry = archive.index.name(i);
        for (const char* root : {"parts/", "p/"}) {
            const TWideString prefix = archive.internalRoot + TWideString(root);
            if (!entry.startsWith(prefix, true) || !entry.endsWith(TWideString(".dat"))) continue;
            TWideString name = entry.subStr(prefix.length());
            name.flipPathSeps(true);
            candidates.add(name);
        }
    }
    const int step = candidates.count() / 2000 > 0 ? candidates.count() / 2000 : 1;
    for (int i = 0; i < candidates.count() && names.count() < 2000; i += step) names.add(candidates[i]);
}

void resolve2000Names(benchmark::State& state)
{
    const TWideString path = archivePath();
    if (path.isEmpty()) {
        state.SkipWithError("VORNIK_TEST_DATA not set");
        return;
    }
    auto manager = std::make_unique<TLDLibraryManager>();
    libMan = manager.get();
    manager->searchPaths.add(std::make_unique<TLDSearchPath>(spkOff, path));
    manager->initLocations(nullptr);
    TWideStringList names;
    collectNames(*manager->libLocations[0], names);
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (int i = 0; i < names.count(); i++) {
            TWideString dir;
            TWideString name = names[i];
            TLDSubFile* subFile = nullptr;
            int kind = 0;
            TLDDirCache* cache = nullptr;
            found += manager->dirCaches.resolveReference(nullptr, TWideString(), dir, name, subFile, kind, cache);
        }
    }
    state.counters["names"] = names.count();
    state.counters["found"] = found;
    state.SetItemsProcessed(state.iterations() * names.count());
    libMan = nullptr;
}
BENCHMARK(resolve2000Names)->Unit(benchmark::kMillisecond);

}  // namespace
