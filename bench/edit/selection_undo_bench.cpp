// Selecting a large model and undoing a move of the whole selection, on the
// ten AT-ST walkers of scale-10x-atst.mpd opened against the zipped library.
//
// Figures: the time to select every top-level item and every placed part
// down the sub-model tree (one line item per part, as nested editing selects
// them), the time to build, apply and undo one step that moves the whole
// selection, the heap bytes one such step holds (per step and per record),
// and the time to group every part of each sub-model, ungroup it and undo
// both (the group metas written and taken out each time).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>

#include "base/matrix.h"
#include "edit/edit_manager_session.h"
#include "edit/group_manager.h"
#include "edit/placement_mutation.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_path.h"
#include "support/opened_model.h"

namespace {

const char* const modelName = "scale-10x-atst.mpd";

// The model opened, its session editing.
struct TOpenModel : vornik::bench::TOpenedModel {
    bool open() { return TOpenedModel::open(modelName) && session->inEditingMode(); }
};

// The path of every placed part below the sub-file: references to sub-models
// of the same document are followed, every other reference is a part.
void collectPartPaths(TLDSubFile* subFile, TLinePath& path, TOwningArray<TLinePath>& out)
{
    for (int i = 0; i < subFile->lineCount; i++) {
        TLDLine* line = subFile->getLine(i);
        if (line->state != lsActive || !line->isRef()) continue;
        TLDSubFile* target = line->getRefSubFile();
        path.add(line);
        if (target && target->file == subFile->file && target != subFile)
            collectPartPaths(target, path, out);
        else
            out.add(std::make_unique<TLinePath>(path));
        path.removeAt(path.count - 1);
    }
}

void topLevelPaths(TLDSubFile* subFile, TOwningArray<TLinePath>& out)
{
    for (int i = 0; i < subFile->lineCount; i++) {
        TLDLine* line = subFile->getLine(i);
        if (line->state != lsActive || !line->isRef()) continue;
        auto path = std::make_unique<TLinePath>();
        path->add(line);
        out.add(std::move(path));
    }
}

// One step moving every selected item by the same offset.
std::unique_ptr<TMutationList> moveSelection(TEditManagerSession& session)
{
    TOwningArray<TGroupItem> flat;
    session.selection.flattenItems(flat);
    TMatrix move;
    move.mulTranslateAB(0, -8, 20);
    auto step = std::make_unique<TMutationList>(&session, hubChannelChangePlacement);
    for (const TGroupItem* item : flat) {
        step->add(std::make_unique<TPlacementMutation>(item->path, move, true, false));
    }
    return step;
}

void selectAll(benchmark::State& state, bool deep)
{
    TOpenModel model;
    if (!model.open()) {
        state.SkipWithError("VORNIK_TEST_DATA not set or the model did not open");
        return;
    }
    TOwningArray<TLinePath> paths;
    TLinePath path;
    if (deep)
        collectPartPaths(model.main, path, paths);
    else
        topLevelPaths(model.main, paths);
    for (auto _ : state) {
        model.session->selection.selectItems(paths, false, scrSelectAll);
        benchmark::DoNotOptimize(model.session->selection.getTotalLineCount());
    }
    state.counters["items"] = paths.count;
}
BENCHMARK_CAPTURE(selectAll, topLevel, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(selectAll, everyPart, true)->Unit(benchmark::kMillisecond);

void moveAndUndo(benchmark::State& state)
{
    TOpenModel model;
    if (!model.open()) {
        state.SkipWithError("VORNIK_TEST_DATA not set or the model did not open");
        return;
    }
    TOwningArray<TLinePath> paths;
    TLinePath path;
    collectPartPaths(model.main, path, paths);
    model.session->selection.selectItems(paths, false, scrSelectAll);
    int records = 0;
    for (auto _ : state) {
        std::unique_ptr<TMutationList> step = moveSelection(*model.session);
        records = step->mutations.count;
        model.session->registerStep(std::move(step));
        if (!model.session->undoStep()) state.SkipWithError("undo did nothing");
        model.session->truncateUndoHistory(0);
    }
    // The heap one step holds, measured outside the timing.
    const size_t before = mallinfo2().uordblks;
    std::unique_ptr<TMutationList> held = moveSelection(*model.session);
    const size_t after = mallinfo2().uordblks;
    state.counters["records"] = records;
    state.counters["bytesPerStep"] = static_cast<double>(after - before);
    state.counters["bytesPerRecord"] = records > 0 ? static_cast<double>(after - before) / records : 0;
}
BENCHMARK(moveAndUndo)->Unit(benchmark::kMillisecond);

void groupUngroupAndUndo(benchmark::State& state)
{
    TOpenModel model;
    if (!model.open()) {
        state.SkipWithError("VORNIK_TEST_DATA not set or the model did not open");
        return;
    }
    TGroupManager groups;
    groupMan = &groups;
    // A session per sub-model (generated content and parts have no groups),
    // each selecting the parts it places itself.
    std::vector<std::unique_ptr<TEditManagerSession>> sessions;
    std::vector<std::unique_ptr<TOwningArray<TLinePath>>> selections;
    int items = 0;
    for (TLDSubFile* subFile : model.main->file->subFiles) {
        if (subFile == model.main || subFile->contentHandler) continue;
        auto session = model.openSession(subFile);
        auto paths = std::make_unique<TOwningArray<TLinePath>>();
        topLevelPaths(subFile, *paths);
        if (!session->isGroupingAllowed(false) || paths->count == 0) continue;
        items += paths->count;
        sessions.push_back(std::move(session));
        selections.push_back(std::move(paths));
    }
    for (auto _ : state) {
        for (size_t i = 0; i < sessions.size(); i++) {
            TEditManagerSession& session = *sessions[i];
            session.selection.selectItems(*selections[i], false, scrSelectAll);
            session.selection.moveIntoGroup(groups.newGroup(&session, TWideString(), 1), TLinePath(), false);
            session.selection.endGroupsIntoSel();
            if (!session.undoStep() || !session.undoStep()) state.SkipWithError("undo did nothing");
            session.truncateUndoHistory(0);
            session.selection.clearSel(scrCleared);
        }
    }
    state.counters["items"] = items;
    state.counters["subModels"] = static_cast<double>(sessions.size());
    sessions.clear();
    groupMan = nullptr;
}
BENCHMARK(groupUngroupAndUndo)->Unit(benchmark::kMillisecond);

}  // namespace
