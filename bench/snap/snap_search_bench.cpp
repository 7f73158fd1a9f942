// Part snapping while a 2 x 4 brick is placed over the Imperial AT-ST: the
// model opened against the zipped official library, whose snap information
// the program's generator wrote into a shadow archive (built once and kept),
// drawn in an offscreen context until every part is prepared; then the work
// part follows the pointer over the model, one pointer move per iteration.
//
// Figures: the time of one pointer move with part snapping on (the snap
// search over the drawn parts) and, as the floor, the same move with part
// snapping off (the grid alone); per move the share of moves that snapped.
// Aim: a move within one frame (16.7 ms) with part snapping on.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/input_state.h"
#include "snap/snap_info_generator_archive.h"
#include "snap/snap_meta_registration.h"
#include "support/bench_data.h"
#include "support/edit_view_scene.h"

namespace {

constexpr int frameSize = vornik::bench::sceneFrameSize;
const char* const modelName = "10174-1-ImperialAT-ST-UCS.mpd";
const char* const movingPart = "3001.dat";
// The pointer walks a grid of places over the middle of the view.
constexpr int placesPerSide = 9;

// The generated snap archive of the library, kept beside the system's
// temporary files; empty when it could not be made. The snap metas are
// registered first, as the program does at start-up, so that the parts read
// their snap lines.
std::string snapArchive()
{
    registerSnapMetas();
    const auto dir = vornik::bench::benchDataDir();
    if (!dir) return {};
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vornik-bench-snap";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string archive = (folder / "offLibShadow.csl").string();
    std::string why;
    const std::string library = (*dir / "ldraw" / "complete.zip").string();
    return buildSnapShadowArchive(TWideString(library, true), archive, why) ? archive : std::string();
}

struct TSnapScene : vornik::bench::TEditViewScene {
    TSnapScene() : TEditViewScene(modelName, snapArchive()) { ready = opened && startPlacing(); }
    // The brick becomes the work part, placed with the pointer; frames until
    // it is prepared too.
    bool startPlacing()
    {
        TLDSubFile* brick = library.getRefSubFile(TWideString(movingPart), main, nullptr);
        if (!brick) return false;
        edits.setWorkPartSubfile(brick, false);
        if (!session->setPickMode(pmPlacePartClick)) return false;
        movePointer(0);
        while (frame()) std::this_thread::sleep_for(frameWait);
        return brick->state == sfReady;
    }
    void movePointer(int place)
    {
        const int step = frameSize / (2 * placesPerSide);
        TInputState move;
        move.kind = ptrMotion;
        move.x = frameSize / 4 + step * (place % placesPerSide);
        move.y = frameSize / 4 + step * ((place / placesPerSide) % placesPerSide);
        // The edit window hands every pointer event to the view's tracking first.
        view->trackPointer(move);
        view->mouseInput(move);
    }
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

    bool ready = false;
};

TSnapScene& scene()
{
    static TSnapScene s;
    return s;
}

bool skipWithoutScene(benchmark::State& state)
{
    if (scene().ready) return false;
    state.SkipWithError("no model, no snap archive or no OpenGL context (VORNIK_TEST_DATA, Xvfb)");
    return true;
}

void BM_SnapSearchPointerMove(benchmark::State& state)
{
    if (skipWithoutScene(state)) return;
    scene().pointerMoves(state, true);
}
BENCHMARK(BM_SnapSearchPointerMove)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_GridOnlyPointerMove(benchmark::State& state)
{
    if (skipWithoutScene(state)) return;
    scene().pointerMoves(state, false);
}
BENCHMARK(BM_GridOnlyPointerMove)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
