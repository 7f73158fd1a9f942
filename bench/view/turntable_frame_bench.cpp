// The shipped turntable script on the AT-ST: 10174-1-ImperialAT-ST-UCS.mpd
// opened against the zipped official library in an edit view drawn
// offscreen (Mesa under Xvfb, so the times are only indicative), its session
// in animation mode with the turntable as the model's script, as a user
// gives it from the header dialog's templates.
//
// Figures: frames per second of the still frame (the animation paused, the
// view drawn again) and of the playing turntable (each frame runs the
// script's frame event, which turns every part of the main model, then
// draws the view); their difference is what the animation costs on top of
// drawing. The frame event alone is timed as well.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "support/edit_view_scene.h"
#include "ldraw/lines/ld_line.h"
#include "script/ani_manager.h"
#include "script/animation.h"
#include "script/script_env.h"
#include "script/script_manager.h"

namespace {

const char* const modelName = "10174-1-ImperialAT-ST-UCS.mpd";

std::filesystem::path turntableScript()
{
    return std::filesystem::path(VORNIK_SCRIPTS_SEED_DIR) / "vornik" / "templates" / "turntable.lua";
}

// The model in its view, the turntable started and paused at its first frame.
struct TTurntableScene : vornik::bench::TEditViewScene {
    TTurntableScene() : TEditViewScene(modelName)
    {
        if (!opened) return;
        // Made once the scene is open: held as plain members, the Release
        // build's link-time optimisation left the scene unopened.
        scripts = std::make_unique<TScriptManager>();
        animations = std::make_unique<TAniManager>();
        scriptMan = scripts.get();
        scripts->maxExecTime = 0;
        edits.setCurSession(session, false);
        if (session->waiting) session->setWaiting(false, false);
        TScriptEnv* env = scripts->newEnv(TWideString(turntableScript().string(), true), session);
        if (!env || !env->hasState()) return;
        session->toggleAniMode(false);
        animation = animations->getCurrent();
        ready = animation && animations->setPlayMode(apmPaused, false);
    }
    ~TTurntableScene()
    {
        if (animations) animations->setPlayMode(apmStopped, false);
        if (scripts) scripts->clearScripts();
        animations.reset();
        scripts.reset();
        scriptMan = nullptr;
    }
    TTurntableScene(const TTurntableScene&) = delete;
    TTurntableScene& operator=(const TTurntableScene&) = delete;

    TLDLine* firstPart() const
    {
        for (int i = 0; i < main->lineCount; i++) {
            if (main->getLine(i)->isRef()) return main->getLine(i);
        }
        return nullptr;
    }
    void draw()
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        bool another = false;
        view->render(another);
        glFinish();
    }

    std::unique_ptr<TScriptManager> scripts;
    std::unique_ptr<TAniManager> animations;
    TAnimation* animation = nullptr;
    bool ready = false;
};

TTurntableScene& scene()
{
    static TTurntableScene s;
    return s;
}

void framesPerSecond(benchmark::State& state)
{
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_AtStStillFrame(benchmark::State& state)
{
    TTurntableScene& s = scene();
    if (!s.ready) {
        state.SkipWithError("no model, no OpenGL context or no turntable (VORNIK_TEST_DATA, Xvfb)");
        return;
    }
    for (auto _ : state) s.draw();
    framesPerSecond(state);
}
BENCHMARK(BM_AtStStillFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AtStTurntableFrame(benchmark::State& state)
{
    TTurntableScene& s = scene();
    if (!s.ready) {
        state.SkipWithError("no model, no OpenGL context or no turntable (VORNIK_TEST_DATA, Xvfb)");
        return;
    }
    TLDLine* part = s.firstPart();
    const TMatrix before = part ? *part->getPosOri() : TMatrix();
    const int frames = s.animation->getFrameCount();
    for (auto _ : state) {
        if (!s.animation->setFrame((s.animation->curFrame + 1) % frames, 0)) state.SkipWithError("the frame failed");
        s.draw();
    }
    framesPerSecond(state);
    // Whether the frames turned the model: its first part stands elsewhere.
    constexpr int placementDecimals = 3;
    state.counters["turned"] = part && !part->getPosOri()->sameAs(before, placementDecimals) ? 1 : 0;
}
BENCHMARK(BM_AtStTurntableFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The frame event alone, without drawing: what the animation adds to a frame.
void BM_AtStTurntableEventOnly(benchmark::State& state)
{
    TTurntableScene& s = scene();
    if (!s.ready) {
        state.SkipWithError("no model, no OpenGL context or no turntable (VORNIK_TEST_DATA, Xvfb)");
        return;
    }
    const int frames = s.animation->getFrameCount();
    for (auto _ : state) {
        if (!s.animation->setFrame((s.animation->curFrame + 1) % frames, 0)) state.SkipWithError("the frame failed");
    }
}
BENCHMARK(BM_AtStTurntableEventOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
