#include "edit/sub_file_creation_mutation.h"

#include "edit/edit_manager.h"
#include "edit/group_manager.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"

TSubFileCreationMutation::TSubFileCreationMutation(TLDSubFile* made, bool madeMPD, bool addedMainFileLine,
                                                   bool withSession)
    : made(made), file(made->file), madeMPD(madeMPD), addedMainFileLine(addedMainFileLine), withSession(withSession)
{
}

bool TSubFileCreationMutation::isListed() const { return file->subFiles.indexOf(made) >= 0; }

void TSubFileCreationMutation::apply()
{
    // The first application finds the sub-file made and listed already.
    if (!taken) return;
    taken = false;
    if (madeMPD) file->restoreMPD(mainFileLine);
    mainFileLine = nullptr;
    file->restoreSubFile(made, activeLines);
    activeLines.clear();
    if (withSession && editMan && !made->session) editMan->newSession(made, true);
}

bool TSubFileCreationMutation::undo()
{
    if (taken || !isListed()) return false;
    TGrowArray<TLDSubFile*> targets;
    targets.add(made);
    TGrowArray<TLDLine*> users;
    file->collectRefsTo(targets, users);
    if (!users.isEmpty()) return false;
    activeLines.clear();
    for (int i = 0; i < made->lineCount; i++) {
        TLDLine* line = made->getLine(i);
        if (line->state == lsActive) activeLines.add(line);
    }
    if (made->session && groupMan) groupMan->removeSessionGroups(made->session);
    // The deletion's notification closes the sub-file's session.
    if (!file->deleteSubFile(made)) return false;
    taken = true;
    if (madeMPD) file->dropMPD(!addedMainFileLine, mainFileLine);
    return true;
}

bool TSubFileCreationMutation::concernsAnyFile(const TGrowArray<TLDFile*>& files) const
{
    return files.indexOf(file) >= 0;
}
