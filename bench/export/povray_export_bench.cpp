// Exporting the ten walkers (about 13,000 references) as a POV-Ray scene
// from their edit view: the whole job, from the gathering of the frame to the
// scene written, with the file's size. The view is drawn first until every
// part is prepared (Mesa under Xvfb).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/shell/app_environment.h"
#include "export/povray_export_options.h"
#include "export/povray_exporter.h"
#include "support/edit_view_scene.h"
#include "support/export_job_fakes.h"
#include "view/view_export_source.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* modelName = "scale-10x-atst.mpd";

struct TPovRayExportBench {
    TPovRayExportBench()
    {
        environment.userFolders[ufPovray] = TWideString(std::string(VORNIK_POVRAY_SEED_DIR) + "/", true);
        appEnv = &environment;
        options.askOverwrite = false;
        if (scene.opened) source = std::make_unique<TViewExportSource>(*scene.view);
    }
    ~TPovRayExportBench()
    {
        source.reset();
        appEnv = nullptr;
        fs::remove_all(folder);
    }

    TAppEnvironment environment{TWideString("/nowhere/")};
    vornik::bench::TEditViewScene scene{modelName};
    TPovRayExportOptions options{false};
    std::unique_ptr<TViewExportSource> source;
    fs::path folder = fs::temp_directory_path() / "vornik_bench_pov";
};

TPovRayExportBench& bench()
{
    static TPovRayExportBench instance;
    return instance;
}

void BM_ExportTenAtStPovRay(benchmark::State& state)
{
    if (!bench().source) {
        state.SkipWithError("the model, the library or the OpenGL context is not available");
        return;
    }
    const fs::path file = bench().folder / "atst10.pov";
    const TWideString path(file.string(), true);
    for (auto _ : state) {
        vornik::test::TFakeExportFeedback feedback;
        TPovRayExporter exporter(bench().options, false);
        if (!exporter.run(*bench().source, feedback, path)) {
            state.SkipWithError("the export failed");
            return;
        }
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(file));
}
BENCHMARK(BM_ExportTenAtStPovRay)->Unit(benchmark::kMillisecond);

}  // namespace
