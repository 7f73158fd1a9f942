// What a session lets go of: selected items beyond the shown step, and
// everything that points into files that close; the sessions below it.
#include <algorithm>

#include "edit/edit_manager_session.h"
#include "edit/hot_int_obj.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_step_list.h"
#include "library/ld_library_manager.h"

namespace {

// One line anywhere along the path is enough: a path through A and B is touched when only B's file
// closes. An empty path touches nothing.
bool pathTouches(const TLinePath& path, const TGrowArray<TLDFile*>& files)
{
    for (TLDLine* line : path) {
        if (files.indexOf(line->file) >= 0) return true;
    }
    return false;
}

bool subFileClosing(const TLDSubFile* subFile, const TGrowArray<TLDFile*>& files)
{
    return subFile && files.indexOf(subFile->file) >= 0;
}

}  // namespace

void TEditManagerSession::dropSelectionBeyondStep(int step)
{
    // At the last step or past it no item can lie beyond, so the selection is left alone.
    if (!subFile || subFile->state <= sfLoading || step >= getStepCount()) return;
    const TLDStepList& steps = subFile->headerInfo.getSteps();
    // Runs from the end because deselecting shortens the list; going upwards would skip the entry
    // after each removed one.
    for (int i = selection.itemCount() - 1; i >= 0; i--) {
        const TLinePath* item = &selection.getItem(i)->path;
        const TLDLine* top = item->count > 0 ? (*item)[0] : nullptr;
        // Only the first line of the path decides. With step 3 shown, an item whose top line is in
        // step 4 goes and one in step 3 stays.
        if (!top || top->subFile != subFile || steps.getStepOfLine(top->index) <= step) continue;
        // Passes a copy, since item points into the entry that is being removed.
        selection.deselectItem(TLinePath(*item), 0);
    }
}

// ---- files closing ----

void TEditManagerSession::dropClosingFiles(const TGrowArray<TLDFile*>& files)
{
    // The lines are still read here, so this has to run before the closing files free them.
    std::erase_if(hiddenLines, [&](const TLDLine* line) { return files.indexOf(line->file) >= 0; });
    if (insertPos && insertPos->touchesFiles(files)) insertPos.reset();
    // The insert target and its nesting path belong together, so both go when either touches a
    // closing file.
    if (subFileClosing(insertSubFile, files) || pathTouches(nestingPath, files)) {
        insertSubFile = interactionMode == imEditNest ? subFile : nullptr;
        nestingPath.clear();
    }
    if (subFileClosing(savedInsertSubFile, files) || (savedNestingPath && pathTouches(*savedNestingPath, files))) {
        savedInsertSubFile = nullptr;
        savedNestingPath.reset();
    }
    if (subFileClosing(selParentSubFile, files)) selParentSubFile = nullptr;
    if (pathTouches(mainItemPath, files)) mainItemPath.clear();
    // An object can reach into a file by its path, its target line or its target, so all three are
    // checked.
    const auto touches = [&](THotIntObj* object) {
        if (!object) return false;
        const TLinePath* path = object->getPath();
        const TLDLine* line = object->getTargetLine();
        return (path && pathTouches(*path, files)) || (line && files.indexOf(line->file) >= 0) ||
               (object->getTarget() && files.indexOf(object->getTarget()->file) >= 0);
    };
    if (touches(activeIntObj)) releaseActiveIntObj();
    if (touches(hotIntObj)) changeHotIntObj(nullptr);
    // Released objects may still hold paths into the files; they are never
    // used again, so they go now.
    purgeReleased();
    childSessions.clear();
    // A negative stamp makes the next getChildSessions call rebuild the list.
    childSessionsStamp = -1;
}

const TGrowArray<TEditManagerSession*>& TEditManagerSession::getChildSessions()
{
    const int stamp = libMan ? libMan->changeCount.load() : 0;
    // The list is kept until the library's change count rises: built at 7, it is reused at 7 and
    // rebuilt at 8. Without a library manager the stamp stays 0, and only a reset to -1 brings a
    // rebuild.
    if (childSessionsStamp >= 0 && stamp <= childSessionsStamp) return childSessions;
    childSessions.clear();
    if (subFile && subFile->state > sfLoading) subFile->collectRefSessions(childSessions);
    childSessionsStamp = stamp;
    return childSessions;
}

// Only drops the pointers and reads nothing through them.
void TEditManagerSession::forgetSubFile()
{
    subFile = nullptr;
    insertSubFile = nullptr;
    selParentSubFile = nullptr;
    savedInsertSubFile = nullptr;
    editLevel = slNone;
    editLevelStale = true;
    childSessions.clear();
    childSessionsStamp = -1;
}
