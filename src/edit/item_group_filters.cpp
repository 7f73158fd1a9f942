// Filtered selections of a session: every line of the model up to the current
// building step that passes a filter is added to, removed from or toggled in
// the selection; and the selection drops what lies behind the current step.
#include <memory>
#include <unordered_set>

#include "app/shell/env_manager.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/item_group.h"
#include "edit/sel_filter.h"
#include "edit/work_part.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_step_list.h"

namespace {

// Callers pass these as a plain int; fmToggle settles for each candidate whether it is added or
// removed.
enum TFilterMode : int { fmRemove = -1, fmToggle = 0, fmAdd = 1 };
// The notice that asks before everything is selected in nested editing.
constexpr int selectAllNestedNotice = 5;
// Bounds the recursion, so a sub-model that references itself still ends the walk: lines at depth
// 64 are tested, but their references are not entered.
constexpr int maxWalkDepth = 64;

// Carries what stays the same through the recursion. The filter and the output list are
// references, so both must outlive the walk.
struct TFilterWalk {
    TEditManagerSession* session;
    const TSelFilter& filter;
    bool nested;
    TOwningArray<TLinePath>& out;
};

// The lines of the sub-file that pass; in nested editing also those inside
// the sub-models it references. step is the top line's building step.
void walkLines(TFilterWalk& walk, TLDSubFile* subFile, TLinePath& path, int stepLimit, int topStep, int depth)
{
    // Step numbers belong to the top sub-file. Deeper lines have no steps of their own here and
    // take the step of the top line they are reached through.
    const TLDStepList* steps = depth == 0 ? &subFile->headerInfo.getSteps() : nullptr;
    const int end = subFile->getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        TLDLine* line = subFile->getLine(i);
        if (line->state != lsActive) continue;
        const int step = steps ? steps->getStepOfLine(i) : topStep;
        // This ends the loop instead of skipping a line, so it relies on steps never falling as
        // the index rises. With a limit of 3, the first line of step 4 stops the walk.
        if (steps && step > stepLimit) break;
        // Skipping here also passes over the content of a hidden reference, because the descent
        // comes further down.
        if (walk.filter.visibleOnly && walk.session->hiddenItems.isHidden(line)) continue;
        path.add(line);
        // The path is copied because the walk goes on changing the shared one.
        if (line->isSelectable() && walk.filter.matches(line, step)) walk.out.add(std::make_unique<TLinePath>(path));
        TLDSubFile* used = line->getRefSubFile();
        // A reference is entered even when it failed the filter itself, so matching lines inside
        // it are still found. Sub-files at part level stay closed.
        if (walk.nested && used && !used->isPartLevel && depth < maxWalkDepth && line->isRef()) {
            walkLines(walk, used, path, stepLimit, step, depth + 1);
        }
        // Takes back the line added above, so the caller finds its path as it left it.
        path.removeAt(path.count - 1);
    }
}

// Every line of the group, through nested groups, is among the candidates.
bool groupCovered(const TItemGroup* group, const std::unordered_set<const TLDLine*>& candidates)
{
    // The lines are gathered anew on each call. A group that yields no lines counts as covered.
    TGrowArray<TLDLine*> lines;
    group->collectLines(lines);
    for (const TLDLine* line : lines) {
        if (!candidates.count(line)) return false;
    }
    return true;
}

}  // namespace

// Collects the candidates, splits them by whether they are selected now, and then applies both
// lists through selectItems and deselectItem. With A selected out of A, B and C, toggling adds B
// and C and removes A. Returns false when no candidate passes or nothing has to change.
bool TItemGroup::selectByFilter(const TSelFilter& filter, int reason, int mode)
{
    if (!session || !session->subFile || pickRunning() || !inEditingMode()) return false;
    TOwningArray<TLinePath> candidates;
    TFilterWalk walk{session, filter, session->interactionMode == imEditNest, candidates};
    TLinePath path;
    walkLines(walk, session->subFile, path, session->getCurStepNr(), 0, 0);
    if (candidates.count == 0) return false;
    // Marks the selected lines with the current stamp, so one comparison per candidate replaces a
    // search through the items. It has to come before the loop that reads the marks.
    stampLines();
    TOwningArray<TLinePath> adding;
    TOwningArray<TLinePath> removing;
    for (TLinePath* candidate : candidates) {
        const TLDLine* line = (*candidate)[candidate->count - 1];
        const bool selected = line->groupStamp() == stamp;
        // Both lists are complete before the selection is touched, so a line added by this call
        // cannot be taken for one that was selected before.
        const bool add = mode == fmAdd || (mode == fmToggle && !selected);
        if (add && !selected) adding.add(std::make_unique<TLinePath>(*candidate));
        if (!add && selected) removing.add(std::make_unique<TLinePath>(*candidate));
    }
    bool changed = false;
    // All additions share a single change notice, while each removal below posts its own.
    if (adding.count > 0) changed = selectItems(adding, true, reason);
    std::unordered_set<const TLDLine*> covered;
    for (const TLinePath* candidate : removing) covered.insert((*candidate)[candidate->count - 1]);
    for (const TLinePath* candidate : removing) {
        TItemGroup* group = session->currentGroupOf((*candidate)[candidate->count - 1]);
        // A grouped line leaves only together with its whole group: if two of a group's three
        // lines are to go, the group stays. Once the first line has taken the group out,
        // indexOfGroup is negative and the group's other lines are passed over.
        if (group && (indexOfGroup(group) < 0 || !groupCovered(group, covered))) continue;
        // The call stands before the || so that it still runs after an earlier change.
        changed = deselectItem(*candidate, reason) || changed;
    }
    return changed;
}

bool TItemGroup::selectAll(bool visibleOnly, bool ask)
{
    if (!session || pickRunning() || !inEditingMode()) return false;
    // The question comes up only in nested editing and only when the caller wants it. A refusal
    // leaves the selection as it was.
    if (ask && session->interactionMode == imEditNest && envMan && !envMan->runNagMsg(selectAllNestedNotice)) {
        return false;
    }
    TSelFilter filter;
    filter.visibleOnly = visibleOnly;
    return selectByFilter(filter, scrSelectAll, fmAdd);
}

// With visibleOnly set, hidden lines are no candidates, so a hidden line that is selected stays
// selected.
bool TItemGroup::invertSel(bool visibleOnly)
{
    TSelFilter filter;
    filter.visibleOnly = visibleOnly;
    return selectByFilter(filter, scrInvert, fmToggle);
}

// An empty colour list ends the call here, before any filter runs, and the selection stays as it
// is.
bool TItemGroup::selectByColour(TLDrawColor* colour, bool useWorkColour)
{
    TSelFilter filter;
    fillColours(filter, colour, useWorkColour);
    return !filter.colours->isEmpty() && selectByFilter(filter, scrByColour, fmAdd);
}

bool TItemGroup::selectByPart(const TWorkPart* part, bool useWorkPart)
{
    TSelFilter filter;
    fillParts(filter, part, useWorkPart);
    return !filter.parts->empty() && selectByFilter(filter, scrByPart, fmAdd);
}

// The two lists are filled independently and keep no pairs: a red A and a blue B in the selection
// give the parts A and B and the colours red and blue.
bool TItemGroup::selectByPartAndColour(const TWorkPart* part, TLDrawColor* colour, bool useWorkItems)
{
    TSelFilter filter;
    fillParts(filter, part, useWorkItems);
    fillColours(filter, colour, useWorkItems);
    return !filter.parts->empty() && !filter.colours->isEmpty() && selectByFilter(filter, scrByPartColour, fmAdd);
}

// The sources are tried in order: the given colour, the work colour, then the distinct colours of
// the selection. If the work colour is asked for but absent, the list stays empty and the
// selection is not consulted. The list itself is always created, as the callers dereference it.
void TItemGroup::fillColours(TSelFilter& filter, TLDrawColor* colour, bool useWorkColour) const
{
    filter.colours = std::make_unique<TGrowArray<TLDrawColor*>>();
    if (colour) {
        filter.colours->add(colour);
        return;
    }
    if (useWorkColour) {
        if (editMan && editMan->workColor) filter.colours->add(editMan->workColor);
        return;
    }
    TGrowArray<TLDLine*> lines;
    collectLines(lines);
    for (const TLDLine* line : lines) {
        if (line->hasColour() && filter.colours->indexOf(line->getColour()) < 0) filter.colours->add(line->getColour());
    }
}

// Follows the same order of sources as fillColours and also always creates its list. A descriptor
// of kind 0 is never added, whether it comes from the work part or from a line.
void TItemGroup::fillParts(TSelFilter& filter, const TWorkPart* part, bool useWorkPart) const
{
    filter.parts = std::make_unique<std::vector<TWorkPart>>();
    if (part) {
        filter.parts->push_back(*part);
        return;
    }
    if (useWorkPart) {
        if (editMan && editMan->workPart.kind != 0) filter.parts->push_back(editMan->workPart);
        return;
    }
    // One descriptor per distinct item the selected lines use.
    TGrowArray<TLDLine*> lines;
    collectLines(lines);
    for (TLDLine* line : lines) {
        bool known = false;
        // Each line is checked against the descriptors gathered so far, so ten lines using one
        // part leave one descriptor.
        for (const TWorkPart& present : *filter.parts) known = known || present.matchesLine(line);
        if (known) continue;
        TWorkPart descriptor;
        descriptor.setLine(line);
        if (descriptor.kind != 0) filter.parts->push_back(descriptor);
    }
}

bool TItemGroup::selectSameSteps(bool visibleOnly)
{
    if (!session || !session->subFile) return false;
    TSelFilter filter;
    filter.visibleOnly = visibleOnly;
    TGrowArray<TLDLine*> lines;
    collectLines(lines);
    const TLDStepList& steps = session->subFile->headerInfo.getSteps();
    for (const TLDLine* line : lines) {
        // The step list is indexed by lines of the session's own sub-file; the index of a line
        // from another sub-file would read an unrelated step.
        if (line->subFile != session->subFile) continue;
        const int step = steps.getStepOfLine(line->index);
        if (filter.steps.indexOf(step) < 0) filter.steps.add(step);
    }
    if (filter.steps.isEmpty()) return false;
    return selectByFilter(filter, scrSameSteps, fmAdd);
}

// The walk ends at the current step whatever invert says, so later steps are never selected.
bool TItemGroup::selectInStep(bool invert, bool visibleOnly)
{
    if (!session) return false;
    TSelFilter filter;
    filter.visibleOnly = visibleOnly;
    filter.invert = invert;
    filter.steps.add(session->getCurStepNr());
    return selectByFilter(filter, scrInStep, fmAdd);
}

// A step of zero or less stands for the current one: 0 while step 4 is current filters on 4.
// Selected lines beyond the current step are no candidates and are left alone.
bool TItemGroup::limitToStep(int step, bool visibleOnly)
{
    if (!session) return false;
    TSelFilter filter;
    filter.visibleOnly = visibleOnly;
    filter.invert = true;
    filter.steps.add(step > 0 ? step : session->getCurStepNr());
    return selectByFilter(filter, scrLimitToStep, fmRemove);
}

bool TItemGroup::selectMissing(const TLDSubFile* target)
{
    TSelFilter filter;
    filter.missing = true;
    filter.missingTarget = target;
    return selectByFilter(filter, scrMissing, fmAdd);
}

// This and the other file property selections below report one shared reason, so the reason does
// not tell which property was asked for.
bool TItemGroup::selectByOrigin(int origin)
{
    TSelFilter filter;
    filter.libraryOrigin = origin;
    return selectByFilter(filter, scrByFileProperty, fmAdd);
}

bool TItemGroup::selectUnofficial()
{
    TSelFilter filter;
    filter.unofficial = true;
    return selectByFilter(filter, scrByFileProperty, fmAdd);
}

bool TItemGroup::selectAliases()
{
    TSelFilter filter;
    filter.alias = true;
    return selectByFilter(filter, scrByFileProperty, fmAdd);
}

bool TItemGroup::selectShortcuts()
{
    TSelFilter filter;
    filter.shortcut = true;
    return selectByFilter(filter, scrByFileProperty, fmAdd);
}

bool TItemGroup::selectMoved()
{
    TSelFilter filter;
    filter.moved = true;
    return selectByFilter(filter, scrByFileProperty, fmAdd);
}

bool TItemGroup::selectPhysColour()
{
    TSelFilter filter;
    filter.physicalColour = true;
    return selectByFilter(filter, scrByFileProperty, fmAdd);
}

bool TItemGroup::dropBeyondStep()
{
    if (!session || !session->subFile || items.count == 0) return false;
    const int current = session->getCurStepNr();
    // At the last step nothing can lie beyond, so the items need not be examined.
    if (current >= session->getStepCount()) return false;
    const TLDStepList& steps = session->subFile->headerInfo.getSteps();
    // The step a line shows in: that of its top line in the session's sub-file.
    auto shown = [&](const TLinePath& path) {
        if (path.count == 0) return true;
        // A path that starts in another sub-file counts as shown, because this step list says
        // nothing about it.
        return path[0]->subFile != session->subFile || steps.getStepOfLine(path[0]->index) <= current;
    };
    TGrowArray<int> dropped;
    // Running backwards puts the highest index first in the list. With 5 and 2 to drop, removing 5
    // leaves 2 valid.
    for (int i = items.count - 1; i >= 0; i--) {
        const TGroupItem* item = items[i];
        bool keep = false;
        if (!item->isGroup()) {
            keep = shown(item->path);
        } else {
            TOwningArray<TGroupItem> inner;
            item->nested->flattenItems(inner);
            for (const TGroupItem* member : inner) {
                TLinePath path = item->path;
                // The member's path is joined to the group item's path before the test, which
                // looks at the first line only. One shown member keeps the whole group.
                path.append(member->path);
                keep = keep || shown(path);
            }
        }
        if (!keep) dropped.add(i);
    }
    if (dropped.isEmpty()) return false;
    // The main item may be among those removed, so the notice gets a copy made beforehand.
    const std::unique_ptr<TGroupItem> previous = mainItem ? std::make_unique<TGroupItem>(*mainItem) : nullptr;
    for (int index : dropped) removeItemAt(index, false);
    markChanged();
    postSelChange(previous.get(), scrBeyondStep, true);
    return true;
}
