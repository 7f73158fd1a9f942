// The library manager on the hub: idle work, outside file changes, setting
// changes that invalidate meshes, and document events forwarded to the lines.
#include "base/event.h"
#include "base/file_change_notice.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_dir_cache.h"
#include "library/ld_environment.h"
#include "library/ld_event.h"
#include "library/ld_file_change_handler.h"
#include "library/ld_library_manager.h"
#include "library/ld_renderer.h"
#include "library/ld_texture_change_handler.h"

namespace {

// Library settings (by number) whose change alters how meshes are built,
// how colours are calculated, or only how they are drawn.
bool changesMeshes(int setting) { return setting == 0 || setting == 1 || setting == 13; }
bool changesColours(int setting) { return setting == 2 || setting == 3; }
bool changesDrawing(int setting) { return setting == 6 || setting == 7; }

void redrawAll()
{
    if (TLDEnvironment* environment = TLDEnvironment::shell()) environment->refresh(-1);
}

}  // namespace

void TLDLibraryManager::queueFileUpdate(TLDSubFile* subFile)
{
    fileUpdates.addUnique(subFile);
}

void TLDLibraryManager::flushFileUpdates()
{
    for (TLDSubFile* subFile : fileUpdates) subFile->refreshStepVisibility();
    fileUpdates.clear();
}

void TLDLibraryManager::setFileWatch(TLDFile* file, bool watch)
{
    // Each file's paths are counted once on the monitor, however often its
    // load finishes or its path changes.
    TLDEnvironment* environment = TLDEnvironment::shell();
    if (!environment || !file || file->fileWatched == watch) return;
    file->fileWatched = watch;
    if (!file->dirCache || !file->dirCache->isArchive) {
        environment->watchPath(file->folder + file->fileName, watch, true);
    }
    if (file->dirCache && file->dirCache->hasFolderShadow()) environment->watchPath(file->shadowPath, watch, false);
}

void TLDLibraryManager::releaseRenderData()
{
    std::lock_guard lock(openFiles.mutex);
    // A file a worker still reads has nothing drawn yet, and is its worker's.
    for (TLDFile* file : openFiles) {
        if (!openFiles.isLoading(file)) file->freeRenderData();
    }
    for (int i = 0; i < missingFiles.count(); i++) {
        static_cast<TLDFile*>(missingFiles.getObject(i))->freeRenderData();
    }
    for (TAltRenObj& marker : altRenObjs) marker.releaseGL();
    releaseTextureGLData();
}

void TLDLibraryManager::releaseRenderDataInContext()
{
    const bool glToken = TLDRenderer::contextAcquire();
    releaseRenderData();
    TLDRenderer::contextRelease(glToken);
}

void TLDLibraryManager::onEvent(TEvent* event)
{
    switch (event->channel) {
    case hubChannelIdleTick:
        watchNewTextures();
        reloadScheduledFiles();
        runColourIdleWork();
        return;
    case hubChannelFileChangeOffered:
        claimFileChange(static_cast<TFileChangeNotice*>(event));
        return;
    case hubChannelRenderSetting:
        // A mesh is uploaded again, to buffers or client arrays as the
        // setting now says, once its GL data is gone.
        if (TLDRenderer::isBufferUseChange(*event)) {
            releaseRenderDataInContext();
            redrawAll();
        }
        return;
    case hubChannelLibrarySetting:
        onLibrarySettingChanged(static_cast<TLDEvent*>(event)->detail);
        return;
    case hubChannelMaterialList:
        changeCount++;
        break;
    case hubChannelDataSubFileChanged:
        releaseDataTextures(static_cast<TLDEvent*>(event)->subFile);
        return;
    case hubChannelSubFileDeleted:
        releaseDataTextures(static_cast<TLDEvent*>(event)->subFile);
        break;
    case hubChannelMainSubFileChanged:
    case hubChannelSubFileRenamed:
    case hubChannelFileRenamed:
        break;
    default:
        return;
    }
    for (TLDFile* file : openFiles.snapshot()) file->forwardEvent(event);
}

void TLDLibraryManager::claimFileChange(TFileChangeNotice* notice)
{
    bool isShadow = false;
    TLDFile* file = findOpenFileByDiskPath(notice->path, isShadow);
    if (file && file->isChangedOnDisk(!isShadow, isShadow)) {
        notice->addHandler(std::make_unique<TLDFileChangeHandler>(notice->changeValue, notice->path, file), true);
    } else if (isChangedTextureImage(notice->path)) {
        notice->addHandler(std::make_unique<TLDTextureChangeHandler>(notice->changeValue, notice->path), true);
    }
}

void TLDLibraryManager::onLibrarySettingChanged(int setting)
{
    if (!changesMeshes(setting) && !changesColours(setting) && !changesDrawing(setting)) return;
    if (changesColours(setting)) materialsPending = true;
    releaseRenderDataInContext();
    if (changesMeshes(setting)) {
        for (TLDFile* file : openFiles.snapshot()) file->discardAllMeshes();
    }
    redrawAll();
}
