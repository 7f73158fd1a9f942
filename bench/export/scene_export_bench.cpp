// Exporting the ten walkers from their view, each export whole as its
// command runs it (gathering, writing, the files renamed into place): the
// Collada document, the glTF file with its buffer, the POV-Ray scene and the
// OpenGL picture. The byte counters are the files' sizes;
// bench/export_vs_leocad.sh sets these figures beside LeoCAD's Collada
// export of the same model.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/shell/app_environment.h"
#include "app/shell/shell_render_host.h"
#include "export/collada_export_options.h"
#include "export/collada_exporter.h"
#include "export/export_feedback.h"
#include "export/gltf_export_options.h"
#include "export/gltf_exporter.h"
#include "export/opengl_export_options.h"
#include "export/opengl_exporter.h"
#include "export/povray_export_options.h"
#include "export/povray_exporter.h"
#include "support/edit_view_scene.h"
#include "view/view_export_source.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* modelName = "scale-10x-atst.mpd";
constexpr int pictureWidth = 1024;
constexpr int pictureHeight = 768;

// No one watches: every step goes on and every file may be replaced.
class TUnattendedFeedback : public TExportFeedback {
public:
    void startProgress(const TWideString&, const TWideString&, int) override {}
    bool stepProgress(const TWideString&) override { return false; }
    void finishProgress() override {}
    void closeProgress() override {}
    void showMessage(const TWideString& text) override { messages += text.toUTF8() + " "; }
    TAnswer confirm(const TWideString&, bool) override { return answerYes; }

    std::string messages;   // what the export would have shown
};

// The walkers' drawn view, and the shipped POV-Ray configuration and glTF
// templates as the user's folders.
struct TExportBench {
    TExportBench()
    {
        // The picture is written as PNG through the shell's writer.
        installShellRenderHost();
        environment.userFolders[ufPovray] = TWideString(std::string(VORNIK_POVRAY_SEED_DIR) + "/", true);
        environment.userFolders[ufGlTF] = TWideString(std::string(VORNIK_GLTF_SEED_DIR) + "/", true);
        appEnv = &environment;
    }
    ~TExportBench() { appEnv = nullptr; }

    TAppEnvironment environment{TWideString("/nowhere/")};
    vornik::bench::TEditViewScene scene{modelName};
};

TExportBench& bench()
{
    static TExportBench instance;
    return instance;
}

std::string outputFile(const char* name) { return (fs::temp_directory_path() / name).string(); }

// What an export leaves to read after it ran: nothing.
constexpr auto readNothing = [](const auto&) {};

// Runs the export the maker makes once an iteration into file, each read
// after it ran; false (the state told why) when the scene is missing or an
// export failed.
template <class MakeExporter, class ReadExporter = decltype(readNothing)>
bool timeExports(benchmark::State& state, const std::string& file, MakeExporter makeExporter,
                 ReadExporter readExporter = readNothing)
{
    if (!bench().scene.opened) {
        state.SkipWithError("the model, the library or OpenGL is not available");
        return false;
    }
    TViewExportSource source(*bench().scene.view);
    TUnattendedFeedback feedback;
    for (auto _ : state) {
        auto exporter = makeExporter();
        if (!exporter->run(source, feedback, TWideString(file, true)) ||
            exporter->outcome() != TExporter::outcomeCompleted) {
            state.SkipWithError(("the export failed: " + feedback.messages).c_str());
            return false;
        }
        readExporter(*exporter);
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(file));
    return true;
}

void BM_ExportScaleAtStCollada(benchmark::State& state)
{
    TColladaExportOptions options;
    int meshes = 0, triangles = 0;
    const bool done = timeExports(
        state, outputFile("vornik_bench_scale_atst.dae"), [&] { return std::make_unique<TColladaExporter>(options); },
        [&](const TColladaExporter& exporter) {
            meshes = exporter.writtenMeshes();
            triangles = exporter.writtenTriangles();
        });
    if (!done) return;
    state.counters["meshes"] = meshes;
    state.counters["triangles"] = triangles;
}
BENCHMARK(BM_ExportScaleAtStCollada)->Unit(benchmark::kMillisecond);

void BM_ExportScaleAtStGlTf(benchmark::State& state)
{
    TGlTfExportOptions options(false);
    options.askOverwrite = false;
    const std::string file = outputFile("vornik_bench_scale_atst.gltf");
    if (!timeExports(state, file, [&] { return std::make_unique<TGlTfExporter>(options, false); })) return;
    // The buffer beside the document holds the meshes.
    state.counters["bin_bytes"] = static_cast<double>(fs::file_size(fs::path(file).replace_extension(".bin")));
}
BENCHMARK(BM_ExportScaleAtStGlTf)->Unit(benchmark::kMillisecond);

void BM_ExportScaleAtStPovRay(benchmark::State& state)
{
    TPovRayExportOptions options(false);
    options.askOverwrite = false;
    timeExports(state, outputFile("vornik_bench_scale_atst.pov"),
                [&] { return std::make_unique<TPovRayExporter>(options, false); });
}
BENCHMARK(BM_ExportScaleAtStPovRay)->Unit(benchmark::kMillisecond);

void BM_ExportScaleAtStPicture(benchmark::State& state)
{
    TOpenGLExportOptions options(false);
    options.width = pictureWidth;
    options.height = pictureHeight;
    timeExports(state, outputFile("vornik_bench_scale_atst.png"),
                [&] { return std::make_unique<TOpenGLExporter>(options, false); });
}
BENCHMARK(BM_ExportScaleAtStPicture)->Unit(benchmark::kMillisecond);

}  // namespace
