// Editing sessions on the largest real model (ten walkers, about 13,000
// references, 92 sub-models) against the official library.
//
// openSessions: opening the model and waiting until its main sub-file is
// ready, which gives every sub-model a session of its own (a fresh library
// for every run, made outside the timing).
//
// stepThrough: every building step of the sub-model with the most steps chosen
// in turn, as the step keys do, with the step notifications and the selection
// check each time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "base/event_hub.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_library_manager.h"
#include "library/ld_search_path.h"
#include "library/ld_thread_manager.h"
#include "support/bench_data.h"
#include "support/editing_world.h"

namespace {

using vornik::bench::TEditingWorld;

constexpr int workerCount = 4;
const char* const modelName = "scale-10x-atst.mpd";

bool haveData(benchmark::State& state, std::filesystem::path& dir)
{
    const auto found = vornik::bench::benchDataDir();
    if (!found) {
        state.SkipWithError("VORNIK_TEST_DATA not set");
        return false;
    }
    dir = *found;
    return true;
}

void openSessions(benchmark::State& state)
{
    std::filesystem::path dir;
    if (!haveData(state, dir)) return;
    int sessions = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<TEditingWorld>(dir / "ldraw" / "complete.zip", workerCount);
        state.ResumeTiming();
        if (!world->open(dir / "models" / modelName)) {
            state.SkipWithError("the model did not open");
            break;
        }
        state.PauseTiming();
        sessions = world->edits.sessions.count;
        world.reset();
        state.ResumeTiming();
    }
    state.counters["sessions"] = sessions;
}
BENCHMARK(openSessions)->Iterations(3)->Unit(benchmark::kMillisecond);

void stepThrough(benchmark::State& state)
{
    std::filesystem::path dir;
    if (!haveData(state, dir)) return;
    TEditingWorld world(dir / "ldraw" / "complete.zip", workerCount);
    if (!world.open(dir / "models" / modelName)) {
        state.SkipWithError("the model did not open");
        return;
    }
    TEditManagerSession* session = nullptr;
    for (TEditManagerSession* each : world.edits.sessions) {
        if (!session || each->getStepCount() > session->getStepCount()) session = each;
    }
    const int steps = session->getStepCount();
    for (auto _ : state) {
        for (int step = 1; step <= steps; step++) session->setCurStepNr(step, true);
    }
    state.counters["steps"] = steps;
    state.counters["perStep"] = benchmark::Counter(steps, benchmark::Counter::kIsIterationInvariantRate |
                                                                benchmark::Counter::kInvert);
}
BENCHMARK(stepThrough)->Unit(benchmark::kMillisecond);

}  // namespace
