/*
 * Keeps the one installed recorder and calls it for each rewrite; with an empty slot the result is
 * null, and the content handler then deletes the old lines.
 */
#include "ldraw/documents/block_rewrite_recorder.h"

#include "base/installed_slot.h"

namespace {

// Filled at start-up, before any document is loaded.
TInstalledSlot<TBlockRewriteRecorder> installedBlockRewriteRecorder;

}  // namespace

void registerBlockRewriteRecorder(TBlockRewriteRecorder recorder) { installedBlockRewriteRecorder.install(recorder); }

std::unique_ptr<TBlockRewrite> startBlockRewrite(TLDSubFile* subFile)
{
    const TBlockRewriteRecorder recorder = installedBlockRewriteRecorder.get();
    return recorder ? recorder(subFile) : nullptr;
}
