/*
 * Swaps two lines by their removed state, so both objects must outlive the record. The line that
 * comes back has its sub-file queued for an update, and replaced tells getTouchedLine() which of
 * the two is current.
 */
#include "edit/line_replace_mutation.h"

#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_library_manager.h"

namespace {
void queueUpdate(TLDLine* line)
{
    if (libMan && line->subFile) libMan->queueFileUpdate(line->subFile);
}
}  // namespace

void TLineReplaceMutation::apply()
{
    line->setRemoved(true, true, false);
    newLine->setRemoved(false, true, false);
    queueUpdate(newLine);
    replaced = true;
}

bool TLineReplaceMutation::undo()
{
    line->setRemoved(false, true, false);
    queueUpdate(line);
    newLine->setRemoved(true, true, false);
    replaced = false;
    return true;
}

bool TLineReplaceMutation::concernsSubfile(TLDSubFile* subFile) const
{
    // The two lines may lie in different sub-files, and a replacement touches both.
    return newLine->subFile == subFile || line->subFile == subFile;
}

bool TLineReplaceMutation::concernsAnyFile(const TGrowArray<TLDFile*>& files) const
{
    return TMutation::concernsAnyFile(files) || (newLine->subFile && files.indexOf(newLine->subFile->file) >= 0);
}
