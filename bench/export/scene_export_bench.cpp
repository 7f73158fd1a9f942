// Exporting a real model as a scene: gathering the AT-ST's faces per colour
// from its view, and writing them as Collada and as glTF.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "edit/edit_manager.h"
#include "export/collada_writer.h"
#include "export/export_scene.h"
#include "export/gltf_writer.h"
#include "export/scene_export_options.h"
#include "support/opened_model.h"
#include "view/edit_view.h"
#include "view/edit_win.h"
#include "view/view_export_source.h"

namespace {

constexpr const char* modelName = "10174-1-ImperialAT-ST-UCS.mpd";

struct TSceneExportBench {
    TSceneExportBench()
    {
        if (!model.open(modelName)) return;
        editMan = &edits;
        view = std::make_unique<TEditView>(&win, model.session.get());
        source = std::make_unique<TViewExportSource>(*view);
        ready = source->gatherScene(scene) && !scene.empty();
    }
    ~TSceneExportBench()
    {
        source.reset();
        view.reset();
        editMan = nullptr;
    }

    vornik::bench::TOpenedModel model;
    TEditManager edits;
    TEditWin win;
    std::unique_ptr<TEditView> view;
    std::unique_ptr<TViewExportSource> source;
    TExportScene scene;
    bool ready = false;
};

TSceneExportBench& bench()
{
    static TSceneExportBench instance;
    return instance;
}

std::string outputFile(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

void countTriangles(benchmark::State& state, const TExportScene& scene)
{
    int triangles = 0;
    for (const TExportMesh& mesh : scene.meshes) triangles += mesh.triangleCount();
    state.counters["triangles"] = triangles;
    state.counters["colours"] = static_cast<double>(scene.meshes.size());
}

void BM_GatherAtStScene(benchmark::State& state)
{
    if (!bench().ready) {
        state.SkipWithError("the AT-ST model or the library is not available");
        return;
    }
    for (auto _ : state) {
        TExportScene scene;
        benchmark::DoNotOptimize(bench().source->gatherScene(scene));
    }
    countTriangles(state, bench().scene);
}
BENCHMARK(BM_GatherAtStScene)->Unit(benchmark::kMillisecond);

void BM_WriteAtStCollada(benchmark::State& state)
{
    if (!bench().ready) {
        state.SkipWithError("the AT-ST model or the library is not available");
        return;
    }
    const std::string file = outputFile("vornik_bench_atst.dae");
    for (auto _ : state) {
        benchmark::DoNotOptimize(writeColladaFile(file, bench().scene, TSceneExportOptions::defaultScale));
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}
BENCHMARK(BM_WriteAtStCollada)->Unit(benchmark::kMillisecond);

void BM_WriteAtStGlTf(benchmark::State& state)
{
    if (!bench().ready) {
        state.SkipWithError("the AT-ST model or the library is not available");
        return;
    }
    const std::string file = outputFile("vornik_bench_atst.gltf");
    for (auto _ : state) {
        benchmark::DoNotOptimize(writeGlTfFile(file, bench().scene, TSceneExportOptions::defaultScale));
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}
BENCHMARK(BM_WriteAtStGlTf)->Unit(benchmark::kMillisecond);

}  // namespace
