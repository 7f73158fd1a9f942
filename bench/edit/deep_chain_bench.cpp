// Opening a document whose sub-models form one chain, each using the next,
// as the program opens one: the event hub, the group manager, the edit
// manager and a library manager on the zipped official library, the main
// sub-file's session made current and waited for, which gives every
// sub-model a session of its own. The document is written to a temporary
// folder before the timing.
//
// Figures: wall time per depth, and the sessions opened.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "base/event_hub.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/group_manager.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_library_manager.h"
#include "library/ld_thread_manager.h"
#include "support/bench_data.h"
#include "support/bench_library.h"
#include "support/deep_chain.h"

namespace {

constexpr int workerCount = 4;

// The managers in the program's order of creation, the group manager among
// them: every sub-model's session builds its groups when it is ready.
struct TChainWorld {
    explicit TChainWorld(const std::filesystem::path& archive)
    {
        eventHub = &hub;
        libMan = &library;
        vornik::bench::startLibrary(library, archive.string(), workerCount);
        groups = std::make_unique<TGroupManager>();
        groupMan = groups.get();
        edits = std::make_unique<TEditManager>();
        editMan = edits.get();
    }
    ~TChainWorld()
    {
        library.threadManager->stop();
        edits.reset();
        editMan = nullptr;
        groups.reset();
        groupMan = nullptr;
        libMan = nullptr;
        eventHub = nullptr;
    }
    TChainWorld(const TChainWorld&) = delete;
    TChainWorld& operator=(const TChainWorld&) = delete;

    // Opens the document and waits for its main session; false when it did
    // not open.
    bool open(const std::filesystem::path& model)
    {
        TLDSubFile* main = library.openFilePath(TWideString(model.string(), true), false);
        TEditManagerSession* session = main ? edits->newSession(main, true) : nullptr;
        if (session) edits->setCurSession(session, true);
        return session != nullptr;
    }

    TEventHub hub;
    TLDLibraryManager library;
    std::unique_ptr<TGroupManager> groups;
    std::unique_ptr<TEditManager> edits;
};

// The chain of the given depth, written once per depth.
std::filesystem::path writeChain(const std::filesystem::path& folder, int depth)
{
    const std::filesystem::path path = folder / ("chain-" + std::to_string(depth) + ".mpd");
    std::ofstream out(path);
    vornik::test::writeDeepChain(out, depth);
    return path;
}

void openDeepChain(benchmark::State& state)
{
    const auto dir = vornik::bench::benchDataDir();
    if (!dir) {
        state.SkipWithError("VORNIK_TEST_DATA not set");
        return;
    }
    const int depth = static_cast<int>(state.range(0));
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vornik-deep-chain-bench";
    std::filesystem::create_directories(folder);
    const std::filesystem::path model = writeChain(folder, depth);
    int sessions = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<TChainWorld>(*dir / "ldraw" / "complete.zip");
        state.ResumeTiming();
        if (!world->open(model)) {
            state.SkipWithError("the chain did not open");
            break;
        }
        state.PauseTiming();
        sessions = world->edits->sessions.count;
        world.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
    state.counters["sessions"] = sessions;
}
BENCHMARK(openDeepChain)->Arg(1000)->Arg(5000)->Arg(20000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
