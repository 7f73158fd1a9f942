// Render preparation of a sub-file, the job a worker thread runs for it.
#include "ldraw/documents/ld_sub_file.h"

// The sub-file is drawn through its references until it gets a mesh of its
// own, so there is nothing that could fail to build.
bool TLDSubFile::prepData()
{
    return true;
}
