// Exporting the ten walkers from their view, each export whole as its
// command runs it (gathering, writing, the file renamed into place): the
// Collada document and the OpenGL picture. The byte counters are the files'
// sizes; bench/export_vs_leocad.sh sets these figures beside LeoCAD's
// Collada export of the same model.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/shell/shell_render_host.h"
#include "export/collada_export_options.h"
#include "export/collada_exporter.h"
#include "export/export_feedback.h"
#include "export/opengl_export_options.h"
#include "export/opengl_exporter.h"
#include "support/edit_view_scene.h"
#include "view/view_export_source.h"

namespace {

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

vornik::bench::TEditViewScene& scene()
{
    // The picture is written as PNG through the shell's writer.
    installShellRenderHost();
    static vornik::bench::TEditViewScene instance(modelName);
    return instance;
}

std::string outputFile(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

void BM_ExportScaleAtStCollada(benchmark::State& state)
{
    if (!scene().opened) {
        state.SkipWithError("the model, the library or OpenGL is not available");
        return;
    }
    const std::string file = outputFile("vornik_bench_scale_atst.dae");
    TColladaExportOptions options;
    TViewExportSource source(*scene().view);
    TUnattendedFeedback feedback;
    int meshes = 0, triangles = 0;
    for (auto _ : state) {
        TColladaExporter exporter(options);
        if (!exporter.run(source, feedback, TWideString(file, true)) ||
            exporter.outcome() != TExporter::outcomeCompleted) {
            state.SkipWithError(("the export failed: " + feedback.messages).c_str());
            return;
        }
        meshes = exporter.writtenMeshes();
        triangles = exporter.writtenTriangles();
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    state.counters["meshes"] = meshes;
    state.counters["triangles"] = triangles;
}
BENCHMARK(BM_ExportScaleAtStCollada)->Unit(benchmark::kMillisecond);

void BM_ExportScaleAtStPicture(benchmark::State& state)
{
    if (!scene().opened) {
        state.SkipWithError("the model, the library or OpenGL is not available");
        return;
    }
    const std::string file = outputFile("vornik_bench_scale_atst.png");
    TOpenGLExportOptions options(false);
    options.width = pictureWidth;
    options.height = pictureHeight;
    TViewExportSource source(*scene().view);
    TUnattendedFeedback feedback;
    for (auto _ : state) {
        TOpenGLExporter exporter(options, false);
        if (!exporter.run(source, feedback, TWideString(file, true)) ||
            exporter.outcome() != TExporter::outcomeCompleted) {
            state.SkipWithError(("the export failed: " + feedback.messages).c_str());
            return;
        }
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}
BENCHMARK(BM_ExportScaleAtStPicture)->Unit(benchmark::kMillisecond);

}  // namespace
