// The edit view on a large model: scale-10x-atst.mpd opened against the zipped
// official library, drawn in an offscreen context (Mesa under Xvfb, so the
// times are only indicative) until every part is prepared, with every part
// selected so that the pin and the grid are drawn as well.
//
// Figures: the time of one hover pick under the middle of the view (the model
// and the pin on one ray), of one still frame with its draw calls, and of a
// region selection over the whole view with the parts it selects.
#include <benchmark/benchmark.h>

#include "app/shell/input_state.h"
#include "support/edit_view_scene.h"
#include "support/still_frames.h"
#include "view/region_select.h"

namespace {

constexpr int frameSize = vornik::bench::sceneFrameSize;
const char* const modelName = "scale-10x-atst.mpd";

// The model, its session and a view on it, made once for all benchmarks.
struct TViewScene : vornik::bench::TEditViewScene {
    TViewScene() : TEditViewScene(modelName) { ready = opened; }
    TInputState pointerAt(int kind, int x, int y) const
    {
        TInputState input;
        input.kind = kind;
        input.x = x;
        input.y = y;
        return input;
    }
    // Selects every part inside the whole view.
    int selectAll()
    {
        session->selection.clearSel(0);
        view->rectSelect->begin(pointerAt(ptrRightDown, 0, 0));
        view->rectSelect->drag(pointerAt(ptrMotion, frameSize - 1, frameSize - 1));
        view->rectSelect->finish();
        return session->selection.itemCount();
    }

    bool ready = false;
};

TViewScene& scene()
{
    static TViewScene s;
    return s;
}

void BM_EditViewRegionSelectAll(benchmark::State& state)
{
    TViewScene& s = scene();
    if (!s.ready) {
        state.SkipWithError("no model or no OpenGL context (VORNIK_TEST_DATA, Xvfb)");
        return;
    }
    int selected = 0;
    for (auto _ : state) selected = s.selectAll();
    state.counters["partsSelected"] = selected;
    state.counters["modelLines"] = s.main->lineCount;
}
BENCHMARK(BM_EditViewRegionSelectAll)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EditViewHoverPick(benchmark::State& state)
{
    TViewScene& s = scene();
    if (!s.ready) {
        state.SkipWithError("no model or no OpenGL context (VORNIK_TEST_DATA, Xvfb)");
        return;
    }
    s.selectAll();
    const TInputState hover = s.pointerAt(ptrMotion, frameSize / 2, frameSize / 2);
    for (auto _ : state) {
        s.view->updateHot(hover);
        benchmark::DoNotOptimize(s.view->widgetHotId);
    }
    state.counters["lineHit"] = s.view->hotLinePath.count > 0 ? 1 : 0;
}
BENCHMARK(BM_EditViewHoverPick)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_EditViewStillFrame(benchmark::State& state)
{
    TViewScene& s = scene();
    if (!s.ready) {
        state.SkipWithError("no model or no OpenGL context (VORNIK_TEST_DATA, Xvfb)");
        return;
    }
    s.selectAll();
    vornik::bench::timeStillFrames(state, *s.view);
}
BENCHMARK(BM_EditViewStillFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
