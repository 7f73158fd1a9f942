// The file change monitor under many outside changes (1,000 and 20,000):
// - outsideSaves: each file of a watched folder is saved by "another program"
//   (a line appended: a truncating rewrite makes ext4 flush the file at its
//   close, which would time the disk instead); the monitor reads the kernel's reports at an idle tick every 500 saves
//   and offers each change to an owner that claims it for the batch;
// - claimedOffers: the monitor's own part alone, the same number of reported
//   changes handed straight to it, every one claimed and kept pending, plus
//   a report of each again, which finds its change already pending.
//
// Figures: time per round, changes per second (items_per_second).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/shell/file_monitor.h"
#include "app/shell/file_watcher.h"
#include "base/event_hub.h"
#include "base/event_listener.h"
#include "base/file_change_notice.h"

namespace {

namespace fs = std::filesystem;

// Saves between two idle ticks, as a busy program sees them.
constexpr int savesPerTick = 500;

class TBenchHandler : public TFileChangeHandler {
public:
    using TFileChangeHandler::TFileChangeHandler;
    void process() override {}
    bool refersToAny(const TGrowArray<TLDFile*>&) const override { return false; }
};

// Claims every change it is offered.
class TClaimAll : public TEventListener {
public:
    TClaimAll() { hubSubscribe(this, hubChannelFileChangeOffered); }
    void onEvent(TEvent* event) override
    {
        auto* notice = static_cast<TFileChangeNotice*>(event);
        notice->addHandler(std::make_unique<TBenchHandler>(notice->changeValue, notice->path), true);
        offers++;
    }
    long offers = 0;
};

struct TMonitorBench {
    explicit TMonitorBench(int files)
    {
        eventHub = &hub;
        root = fs::temp_directory_path() / ("vornik-monitor-bench-" + std::to_string(::getpid()));
        fs::create_directories(root);
        for (int i = 0; i < files; i++) {
            paths.push_back((root / ("model" + std::to_string(i) + ".ldr")).string());
            std::ofstream(paths.back()) << "0 model\n";
        }
        monitor = std::make_unique<TFileMonitor>();
        owner = std::make_unique<TClaimAll>();
    }
    ~TMonitorBench()
    {
        owner.reset();
        monitor.reset();
        eventHub = nullptr;
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    TEventHub hub;
    fs::path root;
    std::vector<std::string> paths;
    std::unique_ptr<TFileMonitor> monitor;
    std::unique_ptr<TClaimAll> owner;
};

void outsideSaves(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    TMonitorBench bench(count);
    if (!bench.monitor->watch(TWideString(bench.root.string() + "/", true), true, false)) {
        state.SkipWithError("the folder could not be watched");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        bench.monitor->clearPending();
        bench.owner->offers = 0;
        state.ResumeTiming();
        for (int i = 0; i < count; i++) {
            std::ofstream(bench.paths[i], std::ios::app) << "0 step " << i << "\n";
            if ((i + 1) % savesPerTick == 0) bench.monitor->poll();
        }
        bench.monitor->poll();
        if (bench.owner->offers != count) state.SkipWithError("changes were lost");
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(outsideSaves)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

void claimedOffers(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    TMonitorBench bench(0);
    std::vector<TWideString> paths;
    for (int i = 0; i < count; i++) {
        paths.emplace_back((bench.root / ("model" + std::to_string(i) + ".ldr")).string(), true);
    }
    // The watcher exists once a folder is watched.
    bench.monitor->watch(TWideString(bench.root.string() + "/", true), true, false);
    for (auto _ : state) {
        state.PauseTiming();
        bench.monitor->clearPending();
        state.ResumeTiming();
        for (const TWideString& path : paths) bench.monitor->onWatcherEvent(fckChange, path);
        for (const TWideString& path : paths) bench.monitor->onWatcherEvent(fckChange, path);
        if (bench.monitor->pending.count != count) state.SkipWithError("changes were lost");
    }
    state.SetItemsProcessed(state.iterations() * count * 2);
}
BENCHMARK(claimedOffers)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
