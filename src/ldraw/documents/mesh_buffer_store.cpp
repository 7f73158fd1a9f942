#include "ldraw/documents/mesh_buffer_store.h"

#include "base/installed_slot.h"

namespace {

// Written when the rendering core comes up, read by whichever thread uploads
// or releases a mesh.
TInstalledSlot<TMeshBufferStore*> installedBufferStore;

}  // namespace

TMeshBufferStore* TMeshBufferStore::installed() { return installedBufferStore.get(); }

void TMeshBufferStore::install(TMeshBufferStore* store) { installedBufferStore.install(store); }
