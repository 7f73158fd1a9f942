#include "ldraw/documents/sub_file_session_link.h"

#include "base/installed_slot.h"

namespace {

// Written before the editor makes its first session, read on the GUI thread.
TInstalledSlot<TSubFileSessionLink*> installedSessionLink;

}  // namespace

TSubFileSessionLink* TSubFileSessionLink::current() { return installedSessionLink.get(); }

void TSubFileSessionLink::install(TSubFileSessionLink* link) { installedSessionLink.install(link); }
