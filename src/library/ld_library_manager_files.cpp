// Opening files: registration and loading.
#include <mutex>

#include "base/file_utils.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_library_manager.h"

void TLDLibraryManager::registerFile(TLDFile* file, bool queueLoad)
{
    {
        std::lock_guard lock(filesMutex);
        openFiles.add(file);
        changeCount++;
    }
    // The load runs here, outside the mutex, because the references it resolves
    // take the mutex again.
    if (queueLoad) file->load();
    file->finishLoad();
}

TLDSubFile* TLDLibraryManager::openFilePath(const TWideString& path, bool createMissing)
{
    if (!fileExists(path.toUTF8())) return createMissing ? findFile(path, true) : nullptr;
    {
        std::lock_guard lock(filesMutex);
        for (TLDFile* file : openFiles) {
            if (!file->isPlaceholder && file->folder + file->fileName == path) return file->subFiles[0];
        }
    }
    auto* file = new TLDFile(path, TWideString(), lkNormal, skUnknown, false);
    registerFile(file, true);
    return file->subFiles[0];
}
