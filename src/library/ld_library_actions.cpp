#include "library/ld_library_actions.h"

#include "base/installed_slot.h"

namespace {

// Written when the shell's environment comes up, read when a library manager is built.
TInstalledSlot<TLDLibraryActions::TMaker> installedMaker;

}  // namespace

void TLDLibraryActions::installMaker(TMaker maker) { installedMaker.install(maker); }

TLDLibraryActions::TLDLibraryActions()
{
    if (TMaker maker = installedMaker.get()) list = maker();
}
