// Script editing operations: what Lua scripts change in a model. In the
// editing modes every change is an undoable step, applied at once and kept in
// the script batch; in animation mode placements and colours go through the
// lines' edit trackers, which keep the values the animation resets to.
#include <vector>

#include "base/wide_string_list.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/line_color_mutation.h"
#include "edit/line_ins_del_mutation.h"
#include "edit/line_replace_mutation.h"
#include "edit/nested_mutation.h"
#include "edit/placement_mutation.h"
#include "ldraw/documents/file_change_marks.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"
#include "script/ani_manager.h"

namespace {

// Codes 16 and 24 (edge colour) stand for the colour of the referring line.
TLDrawColor* scriptColour(TLDrawColor* colour)
{
    // Null counts as inherited. Code 16 and null both come back as the library's one inherited
    // colour object, while an ordinary colour comes back unchanged. Without a library manager the
    // argument is returned as it is, null included.
    const bool inherited = !colour || isInheritedCode(colour->code);
    return inherited && libMan ? libMan->getInheritedColor() : colour;
}

// The placement is a copy, not a pointer into the line, because applyAniPosOri leaves animation
// mode between collecting and using it.
struct TTrackedPlacement {
    TLDLine* line;
    TMatrix placement;
};

// The active lines with an edit tracker, through the sub-files the active
// lines use (parts, generated and missing sub-files left out), each sub-file once.
void collectTracked(TLDSubFile* subFile, TGrowArray<TLDSubFile*>& visited, std::vector<TTrackedPlacement>& out)
{
    // Marking the sub-file before its lines are walked also ends the recursion if sub-files refer
    // to each other in a circle.
    if (!subFile || visited.indexOf(subFile) >= 0) return;
    visited.add(subFile);
    for (int i = 0; i < subFile->lineCount; i++) {
        TLDLine* line = subFile->getLine(i);
        // An inactive line is passed over together with the sub-file it refers to.
        if (line->state != lsActive) continue;
        if (line->editTracker() && line->getPosOri()) out.push_back({line, *line->getPosOri()});
        TLDSubFile* used = line->getRefSubFile();
        if (used && !used->isPartLevel && !used->contentHandler && used->state != sfMissing) {
            collectTracked(used, visited, out);
        }
    }
}

}  // namespace

void TEditManagerSession::beginScriptRun()
{
    // These flags gather what the script touches, and endScriptRun reads them to decide whether a
    // refresh is due.
    scriptPlacementChanged = false;
    scriptColourChanged = false;
    scriptVisibilityChanged = false;
}

void TEditManagerSession::endScriptRun()
{
    if (scriptBatch) {
        // The move leaves scriptBatch empty, ready for the next run, so the pointer for notify has
        // to be taken first. The steps inside were applied as the script ran, hence
        // registerApplied and not registerStep.
        TMutationList* batch = scriptBatch.get();
        registerApplied(std::move(scriptBatch));
        batch->notify(true);
    }
    // In animation mode there is no batch, and these flags are the only trace of a change.
    if (!scriptPlacementChanged && !scriptColourChanged && !scriptVisibilityChanged) return;
    if (libMan) libMan->changeCount++;
    if (editMan) editMan->refreshEditWins();
}

bool TEditManagerSession::addToScriptBatch(std::unique_ptr<TMutationList> step)
{
    if (!step) return false;
    // Created with the first step, so a script that changes nothing leaves no entry to undo. Steps
    // are kept in the order they were applied.
    if (!scriptBatch) scriptBatch = std::make_unique<TMutationList>(this, hubChannelChangeScriptBatch);
    scriptBatch->add(std::make_unique<TNestedMutation>(std::move(step)));
    return true;
}

bool TEditManagerSession::scriptSetRefPosOri(TLDLine* line, const TMatrix& placement)
{
    if (!line || waiting) return false;
    if (interactionMode == imAni) {
        // A named local lives until the branch ends and so spans the tracked change. An unnamed
        // temporary would be gone before the call.
        const TFileChangeMarks kept(line->file);
        line->trackedSetPosOri(placement);
    } else if (inEditingMode()) {
        auto step = std::make_unique<TMutationList>(this, hubChannelChangePlacement);
        step->add(std::make_unique<TPlacementMutation>(line, placement));
        step->apply();
        addToScriptBatch(std::move(step));
    } else {
        return false;
    }
    scriptPlacementChanged = true;
    return true;
}

bool TEditManagerSession::scriptSetGroupPosOri(TItemGroup* group, const TMatrix& placement)
{
    if (!group || waiting || !(inEditingMode() || interactionMode == imAni)) return false;
    TOwningArray<TGroupItem> items;
    group->flattenItems(items);
    const std::unique_ptr<TLinePath> mainPath = group->getMainLinePath();
    // The delta that takes the main item from where it is to the new placement.
    TMatrix delta;
    TMatrix current;
    if (items.count > 1 && group->getMainMatrix(current)) {
        delta = current;
        // With the main item shifted 10 along x and a new placement shifted 30, the inverse is -10
        // and the delta becomes 20, which is how far the other items have to move.
        delta.invert();
        delta.setMul(delta, placement);
    }
    for (const TGroupItem* item : items) {
        // The last entry is the line that gets changed, so an empty path has to be skipped before
        // it is indexed.
        if (item->path.count == 0) continue;
        TLDLine* line = item->path[item->path.count - 1];
        if (!line->getPosOri()) continue;
        // The main item takes the new placement itself, the rest take the delta relative to where
        // they are. Without a main path every item is treated as one of the rest.
        const bool isMain = mainPath && item->path.equals(*mainPath);
        // Used only to work out newPlacement. It joins no step; the editing branch below builds
        // its own mutation from the result.
        TPlacementMutation record(item->path, isMain ? placement : delta, !isMain, true);
        if (interactionMode == imAni) {
            const TFileChangeMarks kept(line->file);
            line->trackedSetPosOri(record.newPlacement);
            continue;
        }
        auto step = std::make_unique<TMutationList>(this, hubChannelChangePlacement);
        step->add(std::make_unique<TPlacementMutation>(line, record.newPlacement));
        step->apply();
        addToScriptBatch(std::move(step));
    }
    scriptPlacementChanged = true;
    return true;
}

bool TEditManagerSession::scriptSetLineColour(TLDLine* line, TLDrawColor* colour)
{
    if (!line || waiting || !(inEditingMode() || interactionMode == imAni)) return false;
    colour = scriptColour(colour);
    // Compared by pointer, which is why scriptColour runs first: null on a line that already holds
    // the library's inherited colour object counts as no change. Success is reported without a
    // step or a flag.
    if (line->getColour() == colour) return true;
    if (interactionMode == imAni) {
        const TFileChangeMarks kept(line->file);
        line->trackedSetColour(colour);
    } else {
        auto step = std::make_unique<TMutationList>(this, hubChannelChangeColour);
        step->add(std::make_unique<TLineColorMutation>(line, colour));
        step->apply();
        addToScriptBatch(std::move(step));
    }
    scriptColourChanged = true;
    return true;
}

bool TEditManagerSession::scriptSetGroupColour(TItemGroup* group, TLDrawColor* colour)
{
    if (!group || waiting || !(inEditingMode() || interactionMode == imAni)) return false;
    TGrowArray<TLDLine*> lines;
    group->collectLines(lines);
    for (TLDLine* line : lines) {
        // Lines that carry no colour are left out. The flag and the steps come from the call for
        // each line, so a group already in this colour adds nothing to the batch.
        if (line->hasColour()) scriptSetLineColour(line, colour);
    }
    return true;
}

bool TEditManagerSession::setLineVisible(TLDLine* line, bool visible)
{
    if (interactionMode != imAni) return false;
    // Visibility is set directly, with no undoable step. Null or an unchanged state still counts
    // as success, but only a real change raises the flag.
    if (line && (line->visible != 0) != visible) {
        line->visible = visible ? 1 : 0;
        scriptVisibilityChanged = true;
    }
    return true;
}

bool TEditManagerSession::setGroupVisible(TItemGroup* group, bool visible)
{
    if (interactionMode != imAni) return false;
    if (!group) return true;
    TGrowArray<TLDLine*> lines;
    group->collectLines(lines);
    for (TLDLine* line : lines) setLineVisible(line, visible);
    return true;
}

TLDLine* TEditManagerSession::scriptAddRef(TLDSubFile* target, int lineNumber, const TWideString& name,
                                           TLDrawColor* colour, const TMatrix& placement)
{
    if (!target || waiting || !inEditingMode() || !libMan) return nullptr;
    int position = lineNumber >= 0 ? target->getNthNumbered(lineNumber) : 0;
    const bool append = lineNumber < 0 || position < 0;
    if (append) position = 0;
    TLDSubFile* used = libMan->getRefSubFile(name, target, nullptr);
    TLDLine* line = target->addRef(used, &placement, scriptColour(colour), position, append);
    if (!line) return nullptr;
    auto step = std::make_unique<TMutationList>(this, hubChannelChangeLinesInserted);
    // The line is already in the target when the mutation is made. False records an insertion,
    // true, as in scriptDeleteLine, a removal.
    step->add(std::make_unique<TLineInsDelMutation>(line, false));
    step->apply();
    addToScriptBatch(std::move(step));
    return line;
}

int TEditManagerSession::scriptAddLines(TLDSubFile* target, int lineNumber, const TWideString& text,
                                        TLDLine*& lastLine)
{
    lastLine = nullptr;
    if (!target || waiting || !inEditingMode()) return 0;
    TWideStringList lines;
    lines.setText(text, true, 0, true);
    int position = lineNumber >= 0 ? target->getNthNumbered(lineNumber) : 0;
    const bool append = lineNumber < 0 || position < 0;
    if (append) position = 0;
    const bool own = target == subFile;
    // The current step number only has meaning for the session's own sub-file, so other targets
    // count from 0.
    int step = own ? getCurStepNr() : 0;
    auto made = std::make_unique<TMutationList>(this, hubChannelChangeLinesInserted);
    int added = 0;
    for (int i = 0; i < lines.count(); i++) {
        // The second argument has two meanings: the step number when appending, the index when
        // inserting.
        TLDLine* line = target->addNewLine(lines[i], append ? step : position, append);
        // A text line that yields no object is skipped and the rest are still added.
        if (!line) continue;
        made->add(std::make_unique<TLineInsDelMutation>(line, false));
        lastLine = line;
        added++;
        // Lines after a step meta belong to the next step. Appending three lines at step 2 with
        // the meta in the middle passes 2, 2 and 3.
        if (line->getMetaId() == miStep) step++;
    }
    if (own) setCurStepNr(step, false);
    // Leaves before an empty list can reach the batch.
    if (added == 0) return 0;
    made->apply();
    addToScriptBatch(std::move(made));
    return added;
}

bool TEditManagerSession::scriptDeleteLine(TLDLine* line)
{
    auto step = std::make_unique<TMutationList>(this, hubChannelChangeLinesRemoved);
    step->add(std::make_unique<TLineInsDelMutation>(line, true));
    step->apply();
    addToScriptBatch(std::move(step));
    return true;
}

bool TEditManagerSession::scriptMoveLine(TLDLine* line, int position)
{
    TLDLine* copy = line->cloneInto(nullptr, line->subFile, nullptr, 0, position);
    // A negative result means the copy did not get into the sub-file, so it is still owned here
    // and has to be deleted. Deleting null is harmless when the cloning itself failed.
    if (!copy || line->subFile->addOrInsLine(position, copy, false, true) < 0) {
        delete copy;
        return false;
    }
    auto step = std::make_unique<TMutationList>(this, hubChannelChangeLinesReplaced);
    // The copy is in place before the replacement is recorded, so undoing the move is a single
    // step and not a separate insertion and removal.
    step->add(std::make_unique<TLineReplaceMutation>(line, copy));
    step->apply();
    addToScriptBatch(std::move(step));
    return true;
}

TLDSubFile* TEditManagerSession::findSubfileByName(const TWideString& name)
{
    if (!subFile) return nullptr;
    // An empty name stands for the session's own sub-file, which also wins over a used one of the
    // same name.
    if (name.isEmpty() || name.compare(subFile->name, true) == 0) return subFile;
    TGrowArray<TLDSubFile*> used;
    subFile->collectUsedParts(used, true, 0, false, 0, true);
    for (TLDSubFile* candidate : used) {
        if (name.compare(candidate->name, true) == 0) return candidate;
    }
    return nullptr;
}

bool TEditManagerSession::applyAniPosOri()
{
    if (interactionMode != imAni || !aniMan || aniMan->mode != apmPaused || getEditLevel() >= slNone) return false;
    TGrowArray<TLDSubFile*> visited;
    std::vector<TTrackedPlacement> tracked;
    // Collected while the animation is still on, since leaving it resets the lines to their
    // tracked values. If nothing is found, the mode stays as it was.
    collectTracked(subFile, visited, tracked);
    if (tracked.empty()) {
        tellUser("There are no changes made in script, nothing to do.");
        return false;
    }
    toggleAniMode(true);
    selection.clearSel(scrCleared);
    // Only placements are carried over to the model; colours set by the script are not. The list
    // is registered directly as one step and does not pass through the script batch.
    auto step = std::make_unique<TMutationList>(this, hubChannelChangePlacement);
    for (const TTrackedPlacement& entry : tracked) {
        step->add(std::make_unique<TPlacementMutation>(entry.line, entry.placement));
    }
    registerStep(std::move(step));
    return true;
}
