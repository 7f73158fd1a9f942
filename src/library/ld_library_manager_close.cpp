// Closing and reloading files: closed files are detached from every file that
// still refers to them, and those files resolve (and so reopen) what they need.
#include <memory>
#include <vector>

#include "base/event_hub.h"
#include "base/log_file_section.h"
#include "base/logger.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_dir_cache.h"
#include "library/ld_event.h"
#include "library/ld_lib_location.h"
#include "library/ld_editor_client.h"
#include "library/ld_environment.h"
#include "library/ld_library_manager.h"
#include "library/ld_renderer.h"
#include "library/ld_thread_manager.h"

namespace {

void logProgress(TLogContext* log, const std::string& text)
{
    logText(log, logLevelProgress, text.c_str());
}

// A reopened file: its path, or for an archive entry the name inside the
// archive together with the archive.
struct TReopenName {
    TWideString name;
    // Stays null for a file outside an archive, and also when findArchiveOfPath finds no archive;
    // name then holds the whole path.
    TLDLibLocation* location = nullptr;
};

}  // namespace

// False means an empty list. A list whose files turn out not to be open still runs through the
// steps below and gives true.
bool TLDLibraryManager::closeFiles(const TGrowArray<TLDFile*>& files)
{
    if (files.isEmpty()) return false;
    TLogFileSection log("File close", TWideString());
    // Workers fill the sub-files of files that are loading, so they have to finish before those
    // files are taken out and destroyed.
    threadManager->waitUntilIdle();

    logProgress(&log, "Preparing to close " + std::to_string(files.count) + " LDraw file(s)...");
    TLDEvent closing(hubChannelFilesClosing, nullptr, nullptr);
    closing.fileList = &files;
    if (eventHub) eventHub->post(&closing);

    // The closed files are this function's from here on; a file of the list
    // that was not open stays its owner's.
    std::vector<std::unique_ptr<TLDFile>> closedFiles;
    {
        std::lock_guard lock(openFiles.mutex);
        const bool glToken = TLDRenderer::contextAcquire();
        for (TLDFile* file : files) {
            std::unique_ptr<TLDFile> closed = openFiles.take(file);
            // A file listed twice is handed over by the first take and skipped at the second, so
            // it is destroyed once.
            if (!closed) continue;
            closed->freeRenderData();
            closedFiles.push_back(std::move(closed));
        }
        TLDRenderer::contextRelease(glToken);
    }
    // closedFiles still owns the files taken above, which keeps the raw pointers of the list
    // usable here and up to the resets below.
    for (TLDFile* file : files) {
        for (TLDSubFile* subFile : file->subFiles) {
            if (subFile->isData) releaseDataTextures(subFile);
        }
    }

    // Has to run before the resets, because it reads the owning file of the gathered sub-files,
    // some of which may belong to the files being closed.
    forgetClosedLDConfigs(files);
    logProgress(&log, "Gathering dependencies...");
    TGrowArray<TLDSubFile*> dependants = detachDependants(files);

    for (std::unique_ptr<TLDFile>& file : closedFiles) {
        logProgress(&log, "Closing \"" + (file->folder + file->fileName).toUTF8() + "\".");
        file.reset();
    }
    logProgress(&log, "Schedule reloading of file(s) still used by " + std::to_string(dependants.count) +
                          " dependencies...");
    // Resolving waits until the closed files are out of openFiles and destroyed. Done earlier, a
    // reference could be bound again to a file that is about to go.
    for (TLDSubFile* dependant : dependants) dependant->resolveOpenRefs(&log, false);
    changeCount++;
    return true;
}

// Returns the sub-files found by pass 0, which are the ones with references to resolve again. If B
// uses closed A and C uses B, pass 0 finds B, the next pass finds C, and the one after that finds
// nothing new; the result is B alone, since C still refers to B.
TGrowArray<TLDSubFile*> TLDLibraryManager::detachDependants(const TGrowArray<TLDFile*>& closed)
{
    // Pass 0 detaches the references into the closed files; each later pass
    // finds the sub-files that use the previous pass's sub-files, whose meshes
    // held the closed geometry too.
    const TGrowArray<TLDSubFile*> none;
    TGrowArray<TLDSubFile*> dependants;
    // Both callers have removed the closed files from openFiles by now, so the passes visit the
    // files that stay.
    const std::vector<TLDFile*> remaining = openFiles.snapshot();
    for (TLDFile* file : remaining) file->releaseRefsTo(closed, none, dependants, true);
    // A sub-file is passed on once, so a reference cycle cannot keep the
    // passes going.
    TGrowArray<TLDSubFile*> seen = dependants;
    TGrowArray<TLDSubFile*> previous;
    TGrowArray<TLDSubFile*> current = dependants;
    while (!current.isEmpty()) {
        previous = current;
        current.clear();
        TGrowArray<TLDSubFile*> found;
        for (TLDFile* file : remaining) file->releaseRefsTo(closed, previous, found, false);
        for (TLDSubFile* subFile : found) {
            if (seen.indexOf(subFile) >= 0) continue;
            seen.add(subFile);
            current.add(subFile);
        }
    }
    return dependants;
}

// References into the file are left in place, so the caller must pass the result on to
// restoreTakenFile or dropTakenFile; destroying it directly would leave those references dangling.
// Gives null, with changeCount untouched, if the file is not open.
std::unique_ptr<TLDFile> TLDLibraryManager::takeOpenFile(TLDFile* file)
{
    threadManager->waitUntilIdle();
    std::unique_ptr<TLDFile> taken;
    {
        std::lock_guard lock(openFiles.mutex);
        taken = openFiles.take(file);
        if (!taken) return nullptr;
        const bool glToken = TLDRenderer::contextAcquire();
        taken->freeRenderData();
        TLDRenderer::contextRelease(glToken);
    }
    changeCount++;
    return taken;
}

void TLDLibraryManager::restoreTakenFile(std::unique_ptr<TLDFile> file)
{
    if (!file) return;
    TLDFile* back = file.get();
    {
        std::lock_guard lock(openFiles.mutex);
        addOpenFileLocked(std::move(file), false);
        changeCount++;
    }
    // Reaches the sub-files through the raw pointer, as ownership has moved to the open files. The
    // queued updates wait for flushFileUpdates.
    for (TLDSubFile* subFile : back->subFiles) {
        subFile->contentChanged(true, true);
        queueFileUpdate(subFile);
    }
}

// Follows the order of closeFiles for a file already taken out: detach its users, destroy it, then
// let the users resolve.
void TLDLibraryManager::dropTakenFile(std::unique_ptr<TLDFile> file)
{
    if (!file) return;
    TGrowArray<TLDFile*> dropped;
    dropped.add(file.get());
    TGrowArray<TLDSubFile*> dependants = detachDependants(dropped);
    file.reset();
    for (TLDSubFile* dependant : dependants) dependant->resolveOpenRefs(nullptr, false);
    changeCount++;
}

bool TLDLibraryManager::closeFile(TLDFile* file)
{
    {
        std::lock_guard lock(openFiles.mutex);
        // Checked here because closeFiles would report success for a file that is not open. The
        // lock ends with this block, as closeFiles waits for the workers and then locks the same
        // mutex itself.
        if (!openFiles.contains(file)) return false;
    }
    TGrowArray<TLDFile*> files;
    files.add(file);
    return closeFiles(files);
}

bool TLDLibraryManager::scheduleReload(TLDFile* file)
{
    if (reloadQueue.indexOf(file) >= 0) return false;
    reloadQueue.add(file);
    return true;
}

void TLDLibraryManager::reloadScheduledFiles()
{
    // While workers are busy the queue is kept for a later idle tick, so the wait in closeFiles
    // does not hold up this one.
    if (reloadQueue.isEmpty() || threadManager->isBusy()) return;
    std::vector<TReopenName> reopen;
    // Names are collected first because closeFiles destroys the files. A file not in the session
    // is closed too, but not opened again by name.
    for (TLDFile* file : reloadQueue) {
        if (!file->isInSession()) continue;
        TReopenName name{file->folder + file->fileName, nullptr};
        if (file->dirCache && file->dirCache->isArchive) {
            TWideString entry;
            name.location = findArchiveOfPath(name.name, entry);
            if (name.location) name.name = entry;
        }
        reopen.push_back(name);
    }
    // Works on a copy, so a file scheduled while these are closing goes into the emptied queue and
    // leaves the list being closed unchanged.
    const TGrowArray<TLDFile*> files = reloadQueue;
    reloadQueue.clear();
    closeFiles(files);
    TLDEditorClient* editor = TLDEditorClient::current();
    if (!editor) return;
    for (const TReopenName& name : reopen) editor->openFile(name.name, skModel, name.location);
    if (TLDEnvironment* environment = TLDEnvironment::shell()) environment->refresh(-1);
}
