// The hot path of loading the library: every text line goes through the line
// factory and its class's parser, and the lines stay in memory as a loaded
// library keeps them. The whole official library is read once (decompressed and
// split into lines as the document loader splits them) outside the timed part.
//
// Figures: lines per second on one core (items_per_second) and the wall time
// of the whole library on 8 threads, each as the first pass in a fresh process
// (Cold) and with the heap warm, the bytes held per parsed line (heap and
// line pages), and the page faults and processor seconds (program and
// kernel) of a cold pass. A cold figure needs a process of its own:
// scripts/bench.sh runs every benchmark in its own process.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include "../../tests/support/zip_entries.h"
#include "base/wide_string.h"
#include "base/wide_string_list.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/line_arena.h"
#include "ldraw/lines/line_page_pool.h"
#include "support/bench_data.h"

namespace {

using TFileLines = std::unique_ptr<TWideStringList>;

// The lines of every text file of the official library, one list per file; a
// small fixed file when the data is not available.
const std::vector<TFileLines>& libraryFiles()
{
    static const std::vector<TFileLines> files = [] {
        std::vector<TFileLines> result;
        if (const auto dir = vornik::bench::benchDataDir()) {
            for (const vornik::test::TZipEntry& entry :
                 vornik::test::readZipEntries(*dir / "ldraw/complete.zip", true)) {
                auto lines = std::make_unique<TWideStringList>();
                lines->loadFromBuffer(entry.bytes.data(), static_cast<int>(entry.bytes.size()));
                result.push_back(std::move(lines));
            }
        }
        if (result.empty()) {
            auto lines = std::make_unique<TWideStringList>();
            for (const char* l : {"0 Brick  2 x  4", "0 Name: 3001.dat", "0 Author: James Jessiman",
                                  "0 !LDRAW_ORG Part UPDATE 2004-03", "0 BFC CERTIFY CCW", "",
                                  "1 16 0 4 0 1 0 0 0 -1 0 0 0 1 stud.dat", "2 24 40 24 20 -40 24 20",
                                  "3 16 -40 24 20 40 24 20 36 24 16",
                                  "4 16 40 0 20 -40 0 20 -40 24 20 40 24 20",
                                  "5 24 40 24 20 40 0 20 40 24 -20 36 24 16"}) {
                lines->add(TWideString(l));
            }
            result.push_back(std::move(lines));
        }
        // Largest files first, so that the threads finish together.
        std::stable_sort(result.begin(), result.end(),
                         [](const TFileLines& a, const TFileLines& b) { return a->count() > b->count(); });
        return result;
    }();
    return files;
}

int64_t lineCount(const std::vector<TFileLines>& files)
{
    int64_t count = 0;
    for (const TFileLines& file : files) count += file->count();
    return count;
}

// Room for the parsed lines of every file, made before the timing starts.
std::vector<std::vector<TLDLine*>> emptyHolders(const std::vector<TFileLines>& files)
{
    std::vector<std::vector<TLDLine*>> held(files.size());
    for (size_t i = 0; i < files.size(); i++) held[i].reserve(files[i]->count());
    return held;
}

// As a loading worker does: the lines of every file it loads in its one
// arena, whole pages from the pool a library manager owns.
void parseFile(const TWideStringList& lines, std::vector<TLDLine*>& out, TLineArena& arena)
{
    TWideString rest;
    for (int i = 0; i < lines.count(); i++) {
        TLDLine* line = createLineFromText(nullptr, nullptr, lines[i], rest, &arena);
        line->parseText(rest, false, nullptr);
        out.push_back(line);
    }
}

void freeAll(std::vector<std::vector<TLDLine*>>& held)
{
    for (auto& lines : held) {
        for (TLDLine* line : lines) delete line;
        lines.clear();
    }
}

void parseAll(const std::vector<TFileLines>& files, std::vector<std::vector<TLDLine*>>& held, TLinePagePool& pool)
{
    TLineArena arena(0, &pool);
    for (size_t i = 0; i < files.size(); i++) parseFile(*files[i], held[i], arena);
}

void parseAllOnThreads(const std::vector<TFileLines>& files, std::vector<std::vector<TLDLine*>>& held,
                       TLinePagePool& pool, int threadCount)
{
    std::atomic<size_t> next{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; t++) {
        threads.emplace_back([&] {
            TLineArena arena(0, &pool);
            for (size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < files.size();) {
                parseFile(*files[i], held[i], arena);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
}

// The heap keeps what the lines of a pass freed, so that a warm pass measures
// the parsing and not the kernel handing out fresh pages.
void keepFreedHeap()
{
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
}

// The bytes the heap and the line arenas' page pool hand out.
size_t heapAndPoolBytes(TLinePagePool& pool)
{
    return mallinfo2().uordblks + pool.pagesInUse() * TLinePagePool::pageBytes;
}

// What the process has used so far: page faults that needed no disk (first
// touches of fresh memory) and processor seconds in the program and in the
// kernel, over all threads. On a busy machine the processor seconds of a
// pass still tell what it costs where its wall time cannot.
struct TProcessUse {
    long minorFaults = 0;
    double userSeconds = 0;
    double kernelSeconds = 0;

    static double seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; }
    static TProcessUse now()
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return {usage.ru_minflt, seconds(usage.ru_utime), seconds(usage.ru_stime)};
    }
};

// The counters of what a pass used, from the figures before and after it.
void countUse(benchmark::State& state, const TProcessUse& before, const TProcessUse& after)
{
    state.counters["page_faults"] = static_cast<double>(after.minorFaults - before.minorFaults);
    state.counters["user_s"] = after.userSeconds - before.userSeconds;
    state.counters["kernel_s"] = after.kernelSeconds - before.kernelSeconds;
}

// The first pass in a fresh process: the heap grows by the whole library
// (several GB), so the kernel's page faults are part of the figure, as they
// are when the program loads the library for the first time. Also measures
// the heap bytes held per line.
void BM_ParseLibraryColdOneCore(benchmark::State& state)
{
    const auto& files = libraryFiles();
    const auto pool = TLinePagePool::create();
    auto held = emptyHolders(files);
    keepFreedHeap();
    size_t heldBytes = 0;
    for (auto _ : state) {
        const size_t before = heapAndPoolBytes(*pool);
        const TProcessUse useBefore = TProcessUse::now();
        parseAll(files, held, *pool);
        state.PauseTiming();
        countUse(state, useBefore, TProcessUse::now());
        heldBytes = heapAndPoolBytes(*pool) - before;
        freeAll(held);
        state.ResumeTiming();
    }
    const int64_t lines = lineCount(files);
    state.SetItemsProcessed(state.iterations() * lines);
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["bytes_per_line"] = static_cast<double>(heldBytes) / static_cast<double>(lines);
}
BENCHMARK(BM_ParseLibraryColdOneCore)->Unit(benchmark::kMillisecond)->Iterations(1);

// The first pass on 8 threads in a fresh process: wall time, page faults of
// the growing heap included.
void BM_ParseLibraryColdEightThreads(benchmark::State& state)
{
    const auto& files = libraryFiles();
    const auto pool = TLinePagePool::create();
    auto held = emptyHolders(files);
    keepFreedHeap();
    for (auto _ : state) {
        const TProcessUse useBefore = TProcessUse::now();
        parseAllOnThreads(files, held, *pool, 8);
        state.PauseTiming();
        countUse(state, useBefore, TProcessUse::now());
        freeAll(held);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * lineCount(files));
}
BENCHMARK(BM_ParseLibraryColdEightThreads)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Times parse(files, held, pool) over the whole library after one untimed
// pass that warms the heap.
template <class Parse>
void timeWarmPasses(benchmark::State& state, Parse parse)
{
    const auto& files = libraryFiles();
    const auto pool = TLinePagePool::create();
    auto held = emptyHolders(files);
    keepFreedHeap();
    parse(files, held, *pool);
    freeAll(held);
    for (auto _ : state) {
        parse(files, held, *pool);
        state.PauseTiming();
        freeAll(held);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * lineCount(files));
}

// Factory and parse of every line on one thread, heap warm.
void BM_ParseLibraryOneCore(benchmark::State& state)
{
    timeWarmPasses(state, [](const auto& files, auto& held, auto& pool) { parseAll(files, held, pool); });
}
BENCHMARK(BM_ParseLibraryOneCore)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole library with its files spread over 8 threads (the lines of a file
// on one thread), heap warm; wall time.
void BM_ParseLibraryEightThreads(benchmark::State& state)
{
    timeWarmPasses(state,
                   [](const auto& files, auto& held, auto& pool) { parseAllOnThreads(files, held, pool, 8); });
}
BENCHMARK(BM_ParseLibraryEightThreads)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
