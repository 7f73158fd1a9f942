/*
 * Processing does nothing without a library manager; files are matched by pointer, not path.
 */
#include "library/ld_file_change_handler.h"

#include "library/ld_library_manager.h"

void TLDFileChangeHandler::process()
{
    if (libMan) libMan->scheduleReload(file);
}

bool TLDFileChangeHandler::refersToAny(const TGrowArray<TLDFile*>& files) const
{
    return files.indexOf(file) >= 0;
}
