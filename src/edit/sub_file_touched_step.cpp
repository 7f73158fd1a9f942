#include "edit/sub_file_touched_step.h"

#include "edit/edit_manager_session.h"

bool TSubFileTouchedStep::concernsSubfile(TLDSubFile* subFile) const
{
    return session && session->subFile == subFile;
}
