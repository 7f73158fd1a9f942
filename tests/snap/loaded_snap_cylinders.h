#pragma once
// The snap cylinders a library part has once loaded through the library
// manager, its shadow lines included.
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_library_manager.h"
#include "library/ld_thread_manager.h"
#include "snap/vnk_snap_cyl_meta_line.h"

namespace vornik::test {

// The part is loaded when it is not open yet; -1 when it cannot be found.
inline int loadedSnapCylinders(TLDLibraryManager& manager, const char* part)
{
    TLDSubFile* subFile = manager.getSubFile(TWideString(part), TWideString(), nullptr, nullptr, true, false);
    if (!subFile) return -1;
    manager.threadManager->waitForFileLoads();
    manager.processJobResults();
    int cylinders = 0;
    for (int i = 0; i < subFile->lineCount; i++) {
        const auto* meta = dynamic_cast<const TVNKSnapCylMetaLine*>(subFile->getLine(i));
        cylinders += meta && meta->state == lsActive;
    }
    return cylinders;
}

}  // namespace vornik::test
