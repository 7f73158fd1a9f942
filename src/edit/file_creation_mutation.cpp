/*
 * Undoes and redoes the making of a file by moving its ownership between the library and this
 * step. The pointer kept is the state: empty while the file is open, set while it is taken out, so
 * a repeated apply or undo does nothing.
 */
#include "edit/file_creation_mutation.h"

#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/group_manager.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_library_manager.h"

TFileCreationMutation::TFileCreationMutation(TLDSubFile* made) : made(made), file(made->file) {}

TFileCreationMutation::~TFileCreationMutation()
{
    if (kept && libMan) libMan->dropTakenFile(std::move(kept));
}

void TFileCreationMutation::apply()
{
    // The first application finds the file made and open already.
    if (!kept || !libMan) return;
    libMan->restoreTakenFile(std::move(kept));
    if (withSession && editMan && !made->session) editMan->newSession(made, true);
}

bool TFileCreationMutation::undo()
{
    if (kept || !libMan || isUsedElsewhere()) return false;
    // Read before the sessions are closed below; redo opens a session again only if there was one
    // here.
    withSession = made->session != nullptr;
    if (editMan) {
        for (TLDSubFile* subFile : file->subFiles) {
            // Groups go first, while the sub-file still has the session they are found by.
            if (subFile->session && groupMan) groupMan->removeSessionGroups(subFile->session);
        }
        editMan->closeSessionsOfFile(file);
    }
    kept = libMan->takeOpenFile(file);
    return kept != nullptr;
}

bool TFileCreationMutation::concernsSubfile(TLDSubFile* subFile) const { return subFile && subFile->file == file; }

bool TFileCreationMutation::concernsAnyFile(const TGrowArray<TLDFile*>& files) const
{
    return files.indexOf(file) >= 0;
}

bool TFileCreationMutation::isUsedElsewhere() const
{
    TGrowArray<TLDSubFile*> targets;
    for (TLDSubFile* subFile : file->subFiles) targets.add(subFile);
    for (TLDFile* other : libMan->openFiles.snapshot()) {
        if (other == file) continue;
        TGrowArray<TLDLine*> users;
        other->collectRefsTo(targets, users);
        // One user in another open file is enough. References within the file itself do not count,
        // as they leave together with it.
        if (!users.isEmpty()) return true;
    }
    return false;
}
