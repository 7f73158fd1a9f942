#include "ldraw/documents/ld_group_metas.h"

#include "base/installed_slot.h"

namespace {

// Written when the editor registers its group metas at start-up, before any
// document is read.
TInstalledSlot<TLDGroupMetas*> installedGroupMetas;

}  // namespace

TLDGroupMetas* TLDGroupMetas::current() { return installedGroupMetas.get(); }

void TLDGroupMetas::install(TLDGroupMetas* groupMetas) { installedGroupMetas.install(groupMetas); }
