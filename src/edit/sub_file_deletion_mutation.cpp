#include "edit/sub_file_deletion_mutation.h"

#include "edit/group_manager.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"

TSubFileDeletionMutation::TSubFileDeletionMutation(TLDSubFile* removed) : removed(removed), file(removed->file) {}

bool TSubFileDeletionMutation::isListed() const { return file->subFiles.indexOf(removed) >= 0; }

void TSubFileDeletionMutation::apply()
{
    if (!isListed()) return;
    activeLines.clear();
    for (int i = 0; i < removed->lineCount; i++) {
        TLDLine* line = removed->getLine(i);
        if (line->state == lsActive) activeLines.add(line);
    }
    if (removed->session && groupMan) groupMan->removeSessionGroups(removed->session);
    // The deletion's notification closes the sub-file's session.
    if (!file->deleteSubFile(removed)) activeLines.clear();
}

bool TSubFileDeletionMutation::undo()
{
    if (isListed() || !file->restoreSubFile(removed, activeLines)) return false;
    activeLines.clear();
    return true;
}

bool TSubFileDeletionMutation::concernsAnyFile(const TGrowArray<TLDFile*>& files) const
{
    return files.indexOf(file) >= 0;
}
