/*
 * Hands the changed file's path to the library manager, or does nothing without one.
 */
#include "library/ld_texture_change_handler.h"

#include "library/ld_library_manager.h"

void TLDTextureChangeHandler::process()
{
    if (libMan) libMan->addChangedTexture(path);
}

bool TLDTextureChangeHandler::refersToAny(const TGrowArray<TLDFile*>&) const { return false; }
