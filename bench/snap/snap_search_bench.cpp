// Part snapping while a 2 x 4 brick is placed over the Imperial AT-ST (the
// scene of support/snap_scene.h): the work part follows the pointer over the
// model, one pointer move per iteration.
//
// Figures: the time of one pointer move with part snapping on (the snap
// search over the drawn parts) and, as the floor, the same move with part
// snapping off (the grid alone); per move the share of moves that snapped.
// Aim: a move within 1 ms with part snapping on, a small part of a frame
// (16.7 ms), though every placement under the pointer is now weighed by the
// snap items it seats.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "support/snap_scene.h"

namespace {

struct TSearchScene : vornik::bench::TSnapScene {
    void pointerMoves(benchmark::State& state, bool partSnapping)
    {
        view->partSnapping = partSnapping;
        int place = 0;
        int snapped = 0;
        int targets = 0;
        for (auto _ : state) {
            movePointer(place++);
            snapped += view->snapped ? 1 : 0;
            targets += view->hasDragTarget ? 1 : 0;
            benchmark::DoNotOptimize(view->dragTarget);
        }
        state.counters["snappedShare"] = double(snapped) / double(std::max(place, 1));
        state.counters["targetShare"] = double(targets) / double(std::max(place, 1));
        state.counters["modelLines"] = main->lineCount;
    }
};

TSearchScene& scene()
{
    static TSearchScene s;
    return s;
}

void BM_SnapSearchPointerMove(benchmark::State& state)
{
    if (scene().skipWithoutScene(state)) return;
    scene().pointerMoves(state, true);
}
BENCHMARK(BM_SnapSearchPointerMove)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_GridOnlyPointerMove(benchmark::State& state)
{
    if (scene().skipWithoutScene(state)) return;
    scene().pointerMoves(state, false);
}
BENCHMARK(BM_GridOnlyPointerMove)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
