// Exporting the ten AT-STs as glTF from their view: the whole job (the frame
// gathered, the node tree with one mesh per part and colour, the document
// and the .bin buffer written), with the size of the files it writes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/shell/app_environment.h"
#include "edit/edit_manager.h"
#include "export/export_feedback.h"
#include "export/gltf_export_options.h"
#include "export/gltf_exporter.h"
#include "support/opened_model.h"
#include "view/edit_view.h"
#include "view/edit_win.h"
#include "view/view_export_source.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* modelName = "scale-10x-atst.mpd";
constexpr const char* baseName = "vornik_bench_10x_atst";

// Shows nothing, asks nothing.
class TQuietFeedback : public TExportFeedback {
public:
    void startProgress(const TWideString&, const TWideString&, int) override {}
    // Returning false at each step lets the export go on.
    bool stepProgress(const TWideString&) override { return false; }
    void finishProgress() override {}
    void closeProgress() override {}
    void showMessage(const TWideString& text) override { last = text.toUTF8(); }
    TAnswer confirm(const TWideString&, bool) override { return answerYes; }

    std::string last;
};

// Holds what the export reads from. When the model does not open, the constructor returns early
// with view null and ready false, so ready must be checked before view is dereferenced.
struct TGlTfExportBench {
    TGlTfExportBench()
    {
        environment.userFolders[ufGlTF] = TWideString(VORNIK_GLTF_SEED_DIR "/", true);
        appEnv = &environment;
        if (!model.open(modelName)) return;
        editMan = &edits;
        // Every part's mesh prepared, as a view that drew the model has it.
        while (!model.main->requestPreparation(true)) model.manager->processJobResults();
        // The loop above ends as soon as a request returns true, without another pass, so results
        // that came in since the last pass are taken here, before the view is built.
        model.manager->processJobResults();
        view = std::make_unique<TEditView>(&win, model.session.get());
        options.dstDir = TWideString(fs::temp_directory_path().string() + "/", true);
        options.baseName = TWideString(baseName);
        // From the second iteration on, the files of the previous run are already in place.
        options.askOverwrite = false;
        ready = true;
    }
    ~TGlTfExportBench()
    {
        // Members are destroyed only after this body, so the view is dropped by hand while editMan
        // and appEnv are still set.
        view.reset();
        editMan = nullptr;
        appEnv = nullptr;
    }

    TAppEnvironment environment{TWideString("/nowhere/")};
    vornik::bench::TOpenedModel model;
    TEditManager edits;
    TEditWin win;
    std::unique_ptr<TEditView> view;
    TGlTfExportOptions options{false};
    bool ready = false;
};

TGlTfExportBench& bench()
{
    // Built on the first call and kept until the program exits, so repeated runs of the benchmark
    // share one opened model.
    static TGlTfExportBench instance;
    return instance;
}

void BM_ExportScaledAtStGlTf(benchmark::State& state)
{
    // The first call does the whole setup here, before the timed loop starts.
    if (!bench().ready) {
        state.SkipWithError("the 10x AT-ST model or the library is not available");
        return;
    }
    const fs::path file = fs::temp_directory_path() / (std::string(baseName) + ".gltf");
    TQuietFeedback feedback;
    for (auto _ : state) {
        TGlTfExporter exporter(bench().options, false);
        TViewExportSource source(*bench().view);
        if (!exporter.run(source, feedback, TWideString(file.string(), true))) {
            state.SkipWithError(feedback.last.c_str());
            return;
        }
    }
    // replace_extension changes its path in place, so it works on a copy and file keeps its .gltf
    // name.
    const fs::path bin = fs::path(file).replace_extension(".bin");
    state.counters["gltf_bytes"] = static_cast<double>(fs::file_size(file));
    state.counters["bin_bytes"] = static_cast<double>(fs::file_size(bin));
    fs::remove(file);
    fs::remove(bin);
}
// Wall time counts, so work or waiting outside the main thread's CPU time is included.
BENCHMARK(BM_ExportScaledAtStGlTf)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
