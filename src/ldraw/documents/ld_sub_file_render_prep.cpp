// Render preparation of a sub-file, the job a worker thread runs for it.
#include "ldraw/documents/ld_sub_file.h"

// No mesh is built yet: the preparation answers true at once and the sub-file
// is drawn through its references, as before it was prepared.
bool TLDSubFile::prepData()
{
    return true;
}
