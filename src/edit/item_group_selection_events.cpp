// What the selection does on its own hub channels, and selecting the
// references to missing files that the missing-files dialog asks for.
#include <memory>

#include "edit/edit_manager_session.h"
#include "edit/item_group.h"
#include "edit/item_group_event.h"
#include "edit/selection_change_event.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_path.h"

bool TItemGroup::handleSelectionEvent(TEvent* event)
{
    // A plain event may travel on these channels too: only the expected
    // classes carry what is read below.
    switch (event->channel) {
    case hubChannelGroupLayers: {
        if (event->getGroup() != itemGroupEventGroup) return false;
        // A group no longer shown on the session's layer leaves the selection.
        auto* changed = static_cast<TItemGroupEvent*>(event);
        if (!session || !inEditingMode() || changed->group->isOnLayer(session->groupingLayer)) return false;
        const int at = indexOfGroup(changed->group);
        if (at < 0) return false;
        update();
        const auto previous = copyMainItem();
        const int previousLines = totalLines;
        removeItemAt(at, true);
        postSelChange(previous.get(), previousLines < 2 ? scrCleared : scrRemoved, true);
        return false;
    }
    case hubChannelSelectMissing: {
        if (event->getGroup() != selectionChangeEventGroup) return true;
        auto* request = static_cast<TSelectionChangeEvent*>(event);
        if (request->group == this && request->reason == scrMissing) selectMissing(request->missingTarget);
        return true;
    }
    default:
        return false;
    }
}

void TItemGroup::followIntMode()
{
    if (session && session->interactionMode <= imAni) clearSel(scrCleared);
}

bool TItemGroup::selectMissing(TLDSubFile* target)
{
    if (!inEditingMode() || pickRunning()) return false;
    TLDSubFile* home = getSessionSubfile();
    if (!home) return false;
    const int end = home->getStepEndLine(session->getCurStepNr());
    TOwningArray<TLinePath> paths;
    for (int i = 0; i < end && i < home->lineCount; i++) {
        TLDLine* line = home->getLine(i);
        TLDSubFile* referenced = line->state == lsActive && line->isRef() ? line->getRefSubFile() : nullptr;
        if (!referenced || referenced->state != sfMissing || (target && referenced != target)) continue;
        auto path = std::make_unique<TLinePath>();
        path->add(line);
        paths.add(std::move(path));
    }
    if (paths.count == 0) return false;
    return selectItems(paths, true, scrMissing);
}
