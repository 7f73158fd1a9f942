// A model from opening to its first complete frame, in-process: the library
// manager with 8 workers reads the zipped official library, the model is
// opened, and a render helper draws frames into an offscreen context (Mesa
// under Xvfb), handing the workers' results over between frames, until a
// frame finds every part prepared. Then the still model: a new collection
// of its tree on its own, and a redraw from the lists.
//
// Figures: wall time to the first complete frame (the archive's index and
// the roots made inside the timing), the frames drawn until then, the
// instances and buckets, the time of one collection and of one still frame,
// and the draw calls and buffer binds of a still frame.
#include <benchmark/benchmark.h>

#include <GL/glew.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "edit/ld_sub_file_render_helper.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_library_manager.h"
#include "library/ld_thread_manager.h"
#include "render/render_manager.h"
#include "support/bench_data.h"
#include "support/bench_library.h"
#include "support/gl_call_counter.h"
#include "support/gl_test_context.h"
#include "support/shipped_shaders.h"

namespace {

constexpr int frameSize = 512;
constexpr int stillRepeats = 20;
// How long the loop waits for the workers between frames.
constexpr auto frameWait = std::chrono::milliseconds(1);

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void setView()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-400, 400, -400, 400, -2000, 2000);
    glMatrixMode(GL_MODELVIEW);
}

void firstFrame(benchmark::State& state, const char* model, int workers)
{
    const auto dir = vornik::bench::benchDataDir();
    if (!dir) {
        state.SkipWithError("VORNIK_TEST_DATA not set");
        return;
    }
    vornik::test::TGLTestContext gl(frameSize, frameSize);
    if (!gl.isValid() || glewInit() != GLEW_OK) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    const std::string library = (*dir / "ldraw" / "complete.zip").string();
    const TWideString modelPath((*dir / "models" / model).string(), true);
    int frames = 0;
    int instances = 0;
    int buckets = 0;
    double collectMs = 0;
    double stillMs = 0;
    vornik::test::TGLCallCounts still;
    for (auto _ : state) {
        state.PauseTiming();
        vornik::bench::TShippedShaders shaders;
        auto render = std::make_unique<TRenderManager>();
        renMan = render.get();
        auto manager = std::make_unique<TLDLibraryManager>();
        libMan = manager.get();
        render->checkPlatform();
        setView();
        state.ResumeTiming();

        vornik::bench::startLibrary(*manager, library, workers);
        TLDSubFile* main = manager->openFilePath(modelPath, false);
        TLDSubFileRenderHelper helper(nullptr, main, false, true, false);
        frames = 0;
        bool complete = false;
        while (!complete) {
            manager->processJobResults();
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            complete = helper.render(nullptr, nullptr, nullptr);
            glFinish();
            frames++;
            if (!complete) std::this_thread::sleep_for(frameWait);
        }

        state.PauseTiming();
        instances = helper.itemsInUse;
        buckets = helper.bucketCount[blOpaque] + helper.bucketCount[blTextured];
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < stillRepeats; i++) helper.collect(manager->getInheritedColor());
        collectMs = msSince(start) / stillRepeats;
        helper.updateItems();
        helper.render(nullptr, nullptr, nullptr);
        start = std::chrono::steady_clock::now();
        for (int i = 0; i < stillRepeats; i++) helper.render(nullptr, nullptr, nullptr);
        glFinish();
        stillMs = msSince(start) / stillRepeats;
        {
            vornik::test::TGLCallCounter counter;
            helper.render(nullptr, nullptr, nullptr);
            still = counter.counts();
        }
        manager->threadManager->stop();
        render->shutdown();
        libMan = nullptr;
        manager.reset();
        renMan = nullptr;
        render.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["instances"] = instances;
    state.counters["faceBuckets"] = buckets;
    state.counters["collectMs"] = collectMs;
    state.counters["stillFrameMs"] = stillMs;
    state.counters["stillDrawCalls"] = still.drawCalls;
    state.counters["stillBufferBinds"] = still.bufferBinds;
    state.counters["stillStateQueries"] = still.stateQueries;
}
// The first opening in a process of its own (scripts/bench.sh): everything cold.
BENCHMARK_CAPTURE(firstFrame, radarTruck, "889-1-RadarTruck.mpd", 8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(firstFrame, atstCold, "10174-1-ImperialAT-ST-UCS.mpd", 8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(firstFrame, atst, "10174-1-ImperialAT-ST-UCS.mpd", 8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(firstFrame, scaleAtst, "scale-10x-atst.mpd", 8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
