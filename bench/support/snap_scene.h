#pragma once
// A 2 x 4 brick placed over the Imperial AT-ST with the pointer: the model
// opened against the zipped official library, whose snap information the
// program's generator wrote into a shadow archive (built once and kept beside
// the system's temporary files), drawn in an offscreen context until every
// part is prepared; then the brick becomes the work part, which floats under
// the pointer as it walks a grid of places over the middle of the view.
// ready is false when the data, the archive or the OpenGL context is missing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <thread>

#include "app/shell/input_state.h"
#include "snap/snap_info_generator_archive.h"
#include "snap/snap_meta_registration.h"
#include "support/bench_data.h"
#include "support/edit_view_scene.h"

namespace vornik::bench {

inline constexpr const char* snapSceneModel = "10174-1-ImperialAT-ST-UCS.mpd";
inline constexpr const char* snapSceneMovingPart = "3001.dat";
// The pointer walks a grid of this many places a side.
inline constexpr int snapScenePlacesPerSide = 9;

// The generated snap archive of the library; empty when it could not be
// made. The snap metas are registered first, as the program does at start-up,
// so that the parts read their snap lines.
inline std::string snapSceneArchive()
{
    registerSnapMetas();
    const auto dir = benchDataDir();
    if (!dir) return {};
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vornik-bench-snap";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string archive = (folder / "offLibShadow.csl").string();
    std::string why;
    const std::string library = (*dir / "ldraw" / "complete.zip").string();
    return buildSnapShadowArchive(TWideString(library, true), archive, why) ? archive : std::string();
}

struct TSnapScene : TEditViewScene {
    TSnapScene() : TEditViewScene(snapSceneModel, snapSceneArchive()) { ready = opened && startPlacing(); }

    // The brick becomes the work part, placed with the pointer; frames until
    // it is prepared too.
    bool startPlacing()
    {
        TLDSubFile* brick = library.getRefSubFile(TWideString(snapSceneMovingPart), main, nullptr);
        if (!brick) return false;
        edits.setWorkPartSubfile(brick, false);
        if (!placing(true)) return false;
        return brick->state == sfReady;
    }
    // Turns the placing of the work part on or off and draws until the view
    // is settled; false when the mode did not take.
    bool placing(bool on)
    {
        const int mode = on ? pmPlacePartClick : pmNone;
        if (session->pickMode != mode && !session->setPickMode(mode)) return false;
        if (on) movePointer(0);
        while (frame()) std::this_thread::sleep_for(frameWait);
        return true;
    }
    void movePointer(int place)
    {
        const int step = sceneFrameSize / (2 * snapScenePlacesPerSide);
        TInputState move;
        move.kind = ptrMotion;
        move.x = sceneFrameSize / 4 + step * (place % snapScenePlacesPerSide);
        move.y = sceneFrameSize / 4 + step * ((place / snapScenePlacesPerSide) % snapScenePlacesPerSide);
        // The edit window hands every pointer event to the view's tracking first.
        view->trackPointer(move);
        view->mouseInput(move);
    }
    bool skipWithoutScene(benchmark::State& state) const
    {
        if (ready) return false;
        state.SkipWithError("no model, no snap archive or no OpenGL context (VORNIK_TEST_DATA, Xvfb)");
        return true;
    }

    bool ready = false;
};

}  // namespace vornik::bench
