// The session's undo history: steps applied while they were built, the redo
// tail, and what closing files take out of it.
#include <algorithm>

#include "edit/edit_manager_session.h"
#include "ldraw/documents/ld_file.h"
#include "library/ld_library_manager.h"

// ---- undo history ----

void TEditManagerSession::registerApplied(std::unique_ptr<TMutationList> step)
{
    undoPos++;
    truncateUndoHistory(undoPos);
    undoHistory.add(std::move(step));
    if (libMan) libMan->flushFileUpdates();
}

void TEditManagerSession::truncateUndoHistory(int from)
{
    const int first = std::max(0, from);
    while (undoHistory.count > first) undoHistory.removeAt(undoHistory.count - 1);
    if (from < 0) undoPos = -1;
}

void TEditManagerSession::purgeUndoHistory(const TGrowArray<TLDFile*>& files)
{
    for (int i = undoHistory.count - 1; i >= 0; i--) {
        TMutationList* step = undoHistory[i];
        bool concerned = false;
        for (TLDFile* file : files) {
            for (TLDSubFile* fileSubFile : file->subFiles) concerned = concerned || step->concernsSubfile(fileSubFile);
        }
        if (!concerned) continue;
        undoHistory.removeAt(i);
        if (i <= undoPos) undoPos--;
    }
}
