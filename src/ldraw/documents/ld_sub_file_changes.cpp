// Change propagation of a sub-file: the one entry every content change goes
// through, the dependants it reaches, the release of render data and the
// updates of animation.
#include "base/event_hub.h"
#include "base/hub_channel.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_editor_client.h"
#include "library/ld_event.h"
#include "library/ld_job_result.h"
#include "library/ld_library_manager.h"

namespace {

void postDocEvent(int channel, TLDSubFile* subFile)
{
    if (!eventHub) return;
    TLDEvent event(channel, subFile->file, subFile);
    eventHub->post(&event);
}

// Every sub-file that uses the sub-file, however indirectly, drops its render
// data, and every line that uses one of them drops what it cached.
void notifyDependants(TLDSubFile* subFile)
{
    if (!libMan) return;
    libMan->changeCount++;
    TGrowArray<TLDSubFile*> dependants;
    TGrowArray<TLDLine*> lines;
    libMan->collectDependants(subFile, dependants, lines);
    // Their own dependants are in the list already: no further search.
    const TLDEditorClient* editor = TLDEditorClient::current();
    for (TLDSubFile* dependant : dependants) {
        // A generated part made from it keeps its own copy of what it was
        // made of, and its shape, until its user regenerates it.
        if (dependant->contentHandler && editor && editor->holdsGeneratedShape(dependant)) continue;
        if (dependant->contentHandler) dependant->contentHandler->invalidateMeshes();
        dependant->contentChanged(false, true);
    }
    for (TLDLine* line : lines) line->invalidateCache();
}

}  // namespace

void TLDSubFile::contentChanged(bool notify, bool dropMesh)
{
    extentCache.clear();
    if (!pickCacheDirty) {
        pickCacheDirty = true;
        if (dropMesh && renderData) dropRenderData();
        if (notify) notifyDependants(this);
        return;
    }
    // The dependants were reached by the first change since the caches were
    // refreshed; until the next refresh a change only counts.
    if (notify && libMan) libMan->changeCount++;
    if (state != sfLoaded && dropMesh && renderData) dropRenderData();
}

void TLDSubFile::dropRenderData()
{
    if (!renderData && !contentHandler) return;
    // The GL lock comes with the rendering core's context handling; until then
    // every release runs on the GUI thread that owns the context.
    state = sfLoaded;
    freeRenderData(false);
    // discardMesh would report the change to this sub-file without notifying
    // anybody, which only sets this flag and would come back here.
    pickCacheDirty = true;
    discardMesh();
    if (contentHandler) contentHandler->releaseAll();
    postDocEvent(hubChannelRenderDataDropped, this);
}

void TLDSubFile::discardMesh()
{
    if (!renderData) return;
    contentChanged(false, true);
    renderData->clear(this);
    state = sfLoaded;
}

void TLDSubFile::onLineStateChanged(TLDLine* line, bool removed)
{
    if (line->lineType == ltMeta) headerInfo.markDirty();
    if (contentHandler) contentHandler->onLineStateChanged(line, removed);
    contentChanged(true, true);
}

void TLDSubFile::onDisplayInfoChanged()
{
    if (state != sfLoaded) contentChanged(true, true);
}

bool TLDSubFile::applyAnimationUpdate(bool reprepare, bool deferred)
{
    return state == sfReady && animationUpdate(reprepare, deferred);
}

bool TLDSubFile::animationUpdate(bool reprepare, bool deferred)
{
    if (reprepare) {
        freeRenderDataForUpdate();
        contentChanged(true, true);
        state = sfLoaded;
        if (deferred) {
            if (libMan) libMan->postJobResult(this, jrPrepRequest, 0);
            return true;
        }
        postDocEvent(hubChannelReprepareStarted, this);
    } else if (deferred) {
        return true;
    }
    // The animated state is what the next save writes.
    if (contentHandler && contentHandler->hasGeneratedGeometry()) {
        contentHandler->fallBackDirty = true;
        contentHandler->markFileChanged(nullptr);
    } else {
        file->mainChanged = true;
        file->needsSave = true;
    }
    return true;
}
