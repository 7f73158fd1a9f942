#include "library/ld_texture_maker.h"

#include "base/installed_slot.h"

namespace {

// Written when the shell's resource manager comes up, read by the workers
// that prepare meshes and by the GUI thread.
TInstalledSlot<TLDTextureMaker*> installedTextureMaker;

}  // namespace

TLDTextureMaker* TLDTextureMaker::installed() { return installedTextureMaker.get(); }

void TLDTextureMaker::install(TLDTextureMaker* maker) { installedTextureMaker.install(maker); }
