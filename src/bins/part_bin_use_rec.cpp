/*
 * Resolves a name on first use and keeps a hit; a miss is tried again at the next call.
 */
#include "bins/part_bin_use_rec.h"

#include "library/ld_library_manager.h"

TLDSubFile* TPartBinUseRec::resolveSubFile()
{
    if (!subFile && libMan && !name.isEmpty()) {
        subFile = libMan->getSubFile(name, TWideString(), nullptr, nullptr, true, false);
    }
    return subFile;
}
