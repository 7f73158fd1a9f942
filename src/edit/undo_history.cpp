#include "edit/undo_history.h"

#include "base/event_hub.h"
#include "edit/edit_manager_session.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_event.h"
#include "library/ld_library_manager.h"

namespace {
void flushUpdates()
{
    if (libMan) libMan->flushFileUpdates();
}
}  // namespace

TUndoHistory::TUndoHistory(TEditManagerSession* session) : session(session)
{
    if (eventHub) eventHub->subscribe(this, hubChannelFilesClosing);
}

TMutationList* TUndoHistory::append(std::unique_ptr<TMutationList> step)
{
    truncate(undoPos + 1);
    undoPos = steps.add(std::move(step));
    return steps[undoPos];
}

void TUndoHistory::registerStep(std::unique_ptr<TMutationList> step)
{
    if (!step) return;
    TMutationList* added = append(std::move(step));
    added->apply();
    // Removing or replacing STEP lines can leave fewer building steps.
    const bool stepsMayShrink =
        added->undoChannel == hubChannelChangeLinesRemoved || added->undoChannel == hubChannelChangeLinesReplaced;
    if (added->stepFlag && stepsMayShrink && session) session->refreshCurStep();
    flushUpdates();
}

void TUndoHistory::registerApplied(std::unique_ptr<TMutationList> step)
{
    if (step) append(std::move(step));
}

void TUndoHistory::insertRiding(std::unique_ptr<TMutationList> step)
{
    for (int i = steps.count - 1; i > undoPos; i--) {
        if (steps[i]->ridesOnPrevious) steps.removeAt(i);
    }
    if (!step || undoPos < 0) return;
    step->ridesOnPrevious = true;
    undoPos++;
    steps.insert(undoPos, std::move(step));
}

bool TUndoHistory::undo()
{
    bool changed = false;
    while (!changed && undoPos >= 0) {
        bool rides = true;
        while (rides && undoPos >= 0) {
            rides = steps[undoPos]->ridesOnPrevious;
            changed |= steps[undoPos]->undo();
            undoPos--;
        }
    }
    if (!changed) return false;
    if (session) session->refreshCurStep();
    flushUpdates();
    return true;
}

bool TUndoHistory::redo()
{
    if (undoPos >= steps.count - 1) return false;
    do {
        undoPos++;
        steps[undoPos]->apply();
    } while (undoPos < steps.count - 1 && steps[undoPos + 1]->ridesOnPrevious);
    flushUpdates();
    return true;
}

void TUndoHistory::purgeFiles(const TGrowArray<TLDFile*>& files)
{
    for (int i = 0; i < steps.count;) {
        if (!steps[i]->purgeFiles(files)) {
            i++;
            continue;
        }
        steps.removeAt(i);
        if (i <= undoPos) undoPos--;
    }
}

void TUndoHistory::truncate(int index)
{
    const int from = index < 0 ? 0 : index;
    while (steps.count > from) steps.removeAt(steps.count - 1);
    if (undoPos >= steps.count) undoPos = steps.count - 1;
}

void TUndoHistory::onEvent(TEvent* event)
{
    if (event->channel != hubChannelFilesClosing) return;
    const TGrowArray<TLDFile*>* files = static_cast<TLDEvent*>(event)->fileList;
    if (!files) return;
    // A session whose own file closes goes away with its history.
    const TLDSubFile* own = session ? session->subFile : nullptr;
    if (own && files->indexOf(own->file) >= 0) return;
    purgeFiles(*files);
}
