/*
 * Holds one function pointer for the whole process and passes each call straight to it, so nothing
 * here depends on what a record contains.
 */
#include "ldraw/documents/ref_name_recorder.h"

#include "base/installed_slot.h"

namespace {

// Filled at start-up, before any document is loaded.
TInstalledSlot<TRefNameRecorder> installedRefNameRecorder;

}  // namespace

void registerRefNameRecorder(TRefNameRecorder recorder) { installedRefNameRecorder.install(recorder); }

void recordRefName(TMutationList* step, TLDLine* line, TLDSubFile* target)
{
    if (const TRefNameRecorder recorder = installedRefNameRecorder.get()) recorder(step, line, target);
}
