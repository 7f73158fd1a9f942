/*
 * Runs the records of one step forwards or backwards, then announces the result through notify.
 * The list owns its records, and the queries ask them in turn until one answers yes.
 */
#include "edit/mutation_list.h"

#include "base/event_hub.h"
#include "edit/content_regen.h"
#include "edit/line_replace_mutation.h"
#include "edit/mutation_list_event.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_vocabulary.h"

void TMutationList::add(std::unique_ptr<TMutation> mutation)
{
    if (!mutation) return;
    if (!stepFlag) {
        // The line must be looked at before the move below, which leaves the pointer empty.
        const TLDLine* touched = mutation->getTouchedLine();
        if (touched && touched->getMetaId() == miStep) stepFlag = true;
    }
    // An owner set beforehand is kept.
    if (!mutation->owner) mutation->owner = this;
    mutations.add(std::move(mutation));
}

void TMutationList::apply()
{
    for (TMutation* mutation : mutations) mutation->apply();
    notify(true);
}

bool TMutationList::undo()
{
    int changed = 0;
    // Backwards, because records can build on each other: after A to B and B to C on one line,
    // undoing in forward order would end at B instead of A.
    for (int i = mutations.count - 1; i >= 0; i--) {
        if (mutations[i]->undo()) changed++;
    }
    notify(false);
    return changed > 0;
}

void TMutationList::notify(bool applied)
{
    if (undoChannel == hubChannelNone || !eventHub) return;
    // The event lives on the stack and is gone when notify returns, so a listener must not keep
    // its address.
    TMutationListEvent event(undoChannel, this, applied);
    eventHub->post(&event);
    followContentRegen(*this);
}

bool TMutationList::concernsSubfile(TLDSubFile* subFile) const
{
    for (const TMutation* mutation : mutations) {
        if (mutation->concernsSubfile(subFile)) return true;
    }
    return false;
}

void TMutationList::clear()
{
    mutations.clear();
    stepFlag = false;
}

bool TMutationList::purgeFiles(const TGrowArray<TLDFile*>& files)
{
    // Removal shifts later records down, so walking from the end skips none.
    for (int i = mutations.count - 1; i >= 0; i--) {
        if (mutations[i]->concernsAnyFile(files)) mutations.removeAt(i);
    }
    return mutations.count == 0;
}

bool TMutationList::touchesAnyLine(const TGrowArray<TLDLine*>& lines) const
{
    for (const TMutation* mutation : mutations) {
        TLDLine* touched = mutation->getTouchedLine();
        if (touched && lines.indexOf(touched) >= 0) return true;
    }
    return false;
}

bool TMutationList::changesPartUsage() const
{
    for (const TMutation* mutation : mutations) {
        if (mutation->changesPartUsage()) return true;
    }
    return false;
}

bool TMutationList::concernsAnyFile(const TGrowArray<TLDFile*>& files) const
{
    for (const TMutation* mutation : mutations) {
        if (mutation->concernsAnyFile(files)) return true;
    }
    return false;
}

bool TMutationList::getReplacedPair(const TMutationListEvent& event, int index, TLDLine*& left, TLDLine*& came) const
{
    // Both outputs are cleared first, so they are null whenever the result is false.
    left = came = nullptr;
    if (undoChannel != hubChannelChangeLinesReplaced || index < 0 || index >= mutations.count) return false;
    const auto* record = dynamic_cast<const TLineReplaceMutation*>(mutations[index]);
    if (!record) return false;
    left = event.applied ? record->line : record->newLine;
    came = event.applied ? record->newLine : record->line;
    return true;
}
