// Editing operations on the ten AT-ST walkers of scale-10x-atst.mpd opened
// against the zipped library: duplicating 1,000 selected parts and placing the
// copies, moving 1,000 selected parts, and mirroring every part of one walker
// and of all ten.
//
// Figures: the time of one operation including its undo (the document is left
// as it was for the next round); records counts the lines the step changed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/shell/env_manager.h"
#include "base/matrix.h"
#include "edit/edit_manager_session.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_path.h"
#include "support/opened_model.h"

namespace {

const char* const modelName = "scale-10x-atst.mpd";
constexpr int selectedParts = 1000;

// Accepts the mirror options as they are; tells nobody anything.
class TQuietEnv : public TEnvManager {
public:
    bool runMessage(const TWideString&, const TWideString&, bool) override { return true; }
    bool runMirrorOptionsDlg(TMirrorRequest&) override { return true; }
};

// The walkers with the quiet environment.
struct TOpenWalkers : vornik::bench::TOpenedModel {
    bool open() { return TOpenedModel::open(modelName, std::make_unique<TQuietEnv>()); }
};

// The paths of the placed parts below the sub-file, at most limit of them.
void collectPartPaths(TLDSubFile* subFile, TLinePath& path, TOwningArray<TLinePath>& out, int limit)
{
    for (int i = 0; i < subFile->lineCount && out.count < limit; i++) {
        TLDLine* line = subFile->getLine(i);
        if (line->state != lsActive || !line->isRef()) continue;
        TLDSubFile* target = line->getRefSubFile();
        path.add(line);
        if (target && target->file == subFile->file && target != subFile)
            collectPartPaths(target, path, out, limit);
        else
            out.add(std::make_unique<TLinePath>(path));
        path.removeAt(path.count - 1);
    }
}

void selectParts(TEditManagerSession& session, int limit)
{
    TOwningArray<TLinePath> paths;
    TLinePath path;
    collectPartPaths(session.subFile, path, paths, limit);
    session.selection.selectItems(paths, false, scrSelectAll);
}

void undoAll(TEditManagerSession& session, benchmark::State& state)
{
    if (!session.undoStep()) state.SkipWithError("undo did nothing");
    session.truncateUndoHistory(0);
}

void duplicateAndPlace(benchmark::State& state)
{
    TOpenWalkers model;
    if (!model.open()) {
        state.SkipWithError("VORNIK_TEST_DATA not set or the model did not open");
        return;
    }
    TEditManagerSession& session = *model.session;
    TMatrix drop;
    drop.mulTranslateAB(0, 0, 400);
    int copies = 0;
    for (auto _ : state) {
        state.PauseTiming();
        selectParts(session, selectedParts);
        state.ResumeTiming();
        session.duplicateSel(nullptr);
        copies = session.selection.getTotalLineCount();
        session.setGridPosOri(&drop, nullptr, nullptr, true);
        session.finishPlaceNew(false, false);
        undoAll(session, state);
    }
    state.counters["records"] = copies;
}
BENCHMARK(duplicateAndPlace)->Unit(benchmark::kMillisecond)->Iterations(10);

void moveSelection(benchmark::State& state)
{
    TOpenWalkers model;
    if (!model.open()) {
        state.SkipWithError("VORNIK_TEST_DATA not set or the model did not open");
        return;
    }
    TEditManagerSession& session = *model.session;
    selectParts(session, selectedParts);
    TMatrix move;
    move.mulTranslateAB(20, -8, 0);
    for (auto _ : state) {
        session.transformSelection(move, true);
        undoAll(session, state);
    }
    state.counters["records"] = session.selection.getTotalLineCount();
}
BENCHMARK(moveSelection)->Unit(benchmark::kMillisecond);

void mirrorOneWalker(benchmark::State& state)
{
    TOpenWalkers model;
    if (!model.open() || model.main->file->subFiles.count < 2) {
        state.SkipWithError("VORNIK_TEST_DATA not set or the model did not open");
        return;
    }
    // The walker's own sub-model with every part down its tree selected.
    std::unique_ptr<TEditManagerSession> walker = model.openSession(model.main->file->subFiles[1]);
    selectParts(*walker, selectedParts * 100);
    for (auto _ : state) {
        walker->mirrorSel();
        undoAll(*walker, state);
    }
    state.counters["parts"] = walker->selection.getTotalLineCount();
}
BENCHMARK(mirrorOneWalker)->Unit(benchmark::kMillisecond);

void mirrorEveryPart(benchmark::State& state)
{
    TOpenWalkers model;
    if (!model.open()) {
        state.SkipWithError("VORNIK_TEST_DATA not set or the model did not open");
        return;
    }
    TEditManagerSession& session = *model.session;
    selectParts(session, selectedParts * 100);
    for (auto _ : state) {
        session.mirrorSel();
        undoAll(session, state);
    }
    state.counters["parts"] = session.selection.getTotalLineCount();
}
BENCHMARK(mirrorEveryPart)->Unit(benchmark::kMillisecond);

}  // namespace
