// The Imperial AT-ST in an edit view with its parts' snap metas, which the
// program's generator wrote into a shadow archive (support/snap_scene.h),
// drawn in an offscreen context (Mesa under Xvfb, so the times are only
// indicative) with "Show active snap info" (F11) off and on: nothing
// selected, as the model opens.
//
// Figures: a still frame without and with F11; with F11 the collection that
// queues the figures (the frame after the setting changed); the pointer moves
// over a grid of places in the middle of the view, each finding what is hot
// under it. Counters: the figures queued and the draw calls of a frame; the
// share of the pointer's places where a figure is hot.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/shell/input_state.h"
#include "edit/hot_int_obj.h"
#include "edit/ld_sub_file_render_helper.h"
#include "ldraw/lines/hot_kind.h"
#include "support/edit_view_scene.h"
#include "support/gl_call_counter.h"
#include "support/snap_scene.h"

namespace {

constexpr int frameSize = vornik::bench::sceneFrameSize;
// The pointer walks a grid of this many places a side over the view's middle half.
constexpr int placesPerSide = 9;

struct TFigureScene : vornik::bench::TEditViewScene {
    TFigureScene() : TEditViewScene(vornik::bench::snapSceneModel, vornik::bench::snapSceneArchive()) {}

    void drawFrame()
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        bool another = false;
        view->render(another);
        glFinish();
    }
    // Switches F11 and draws until the view is settled.
    void showSnapInfo(bool on)
    {
        edits.setShowSnapInfo(on);
        view->renderHelper->reset();
        while (frame()) std::this_thread::sleep_for(frameWait);
    }
    void countFrame(benchmark::State& state)
    {
        vornik::test::TGLCallCounter counter;
        drawFrame();
        state.counters["drawCalls"] = counter.counts().drawCalls;
        state.counters["figures"] = view->renderHelper->customItems.count;
    }
    bool skipWithoutScene(benchmark::State& state) const
    {
        if (opened) return false;
        state.SkipWithError("no model, snap archive or OpenGL context (VORNIK_TEST_DATA, Xvfb)");
        return true;
    }
};

TFigureScene& scene()
{
    static TFigureScene s;
    return s;
}

void stillFrame(benchmark::State& state, bool snapInfo)
{
    TFigureScene& s = scene();
    if (s.skipWithoutScene(state)) return;
    s.showSnapInfo(snapInfo);
    for (auto _ : state) s.drawFrame();
    s.countFrame(state);
}
BENCHMARK_CAPTURE(stillFrame, snapInfoOff, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(stillFrame, snapInfoOn, true)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SnapInfoCollectFrame(benchmark::State& state)
{
    TFigureScene& s = scene();
    if (s.skipWithoutScene(state)) return;
    s.showSnapInfo(true);
    for (auto _ : state) {
        s.view->renderHelper->reset();
        s.drawFrame();
    }
    s.countFrame(state);
}
BENCHMARK(BM_SnapInfoCollectFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SnapInfoHoverMove(benchmark::State& state)
{
    TFigureScene& s = scene();
    if (s.skipWithoutScene(state)) return;
    s.showSnapInfo(true);
    const int step = frameSize / (2 * placesPerSide);
    int place = 0;
    int onFigures = 0;
    for (auto _ : state) {
        TInputState move;
        move.kind = ptrMotion;
        move.x = frameSize / 4 + step * (place % placesPerSide);
        move.y = frameSize / 4 + step * ((place / placesPerSide) % placesPerSide);
        place++;
        s.view->trackPointer(move);
        s.view->mouseInput(move);
        const THotIntObj* hot = s.session->hotIntObj;
        onFigures += hot && hot->getKind() == hkSnapMeta ? 1 : 0;
    }
    state.counters["onFigureShare"] = double(onFigures) / double(std::max(place, 1));
}
BENCHMARK(BM_SnapInfoHoverMove)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
