// The colour table and the LDConfig files: lookups from every thread under
// colorMutex, gathering and applying the colour configuration files on the
// GUI thread.
#include <memory>
#include <mutex>

#include "base/event_hub.h"
#include "base/log_section.h"
#include "base/logger.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_dir_cache.h"
#include "library/ld_event.h"
#include "library/ld_job_result.h"
#include "library/ld_lib_location.h"
#include "library/ld_library_manager.h"
#include "library/ld_search_path.h"
#include "library/ldraw_color.h"

namespace {

// Index of the first record whose code is not below the code.
int lowerBound(const TOwningArray<TLDrawColor>& table, unsigned code)
{
    // Needs the table sorted by ascending unsigned code. With codes 1, 4, 16, looking for 4
    // narrows the range 0..3 to 0..1 and then 1..1, giving index 1; looking for 20 ends at 3, the
    // count, so callers must check the index before using it.
    int low = 0;
    int high = table.count;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (table[middle]->code < code) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

// The caller holds colorMutex. created tells whether a decoded record was made.
TLDrawColor* findOrDecode(TLDLibraryManager& manager, unsigned code, bool create, bool& created)
{
    // Set before the first return, because the callers pass an uninitialised variable and read it
    // whatever the outcome.
    created = false;
    const int index = lowerBound(manager.colorTable, code);
    if (index < manager.colorTable.count && manager.colorTable[index]->code == code) {
        return manager.colorTable[index];
    }
    if (!create) return nullptr;
    // The record is decoded before it is inserted, as insertColorSorted places it by its code.
    auto decoded = std::make_unique<TLDrawColor>();
    decoded->decode(code);
    TLDrawColor* color = manager.insertColorSorted(std::move(decoded));
    created = true;
    return color;
}

// The path of the file a gathered sub-file belongs to; set before its load
// was queued, so it may be read while a worker loads the file.
TWideString filePathOf(const TLDSubFile* subFile)
{
    return subFile->file->folder + subFile->file->fileName;
}

}  // namespace

// ---- The colour table ----

TLDrawColor* TLDLibraryManager::getColor(int code, bool create)
{
    bool created;
    TLDrawColor* color;
    {
        std::lock_guard lock(colorMutex);
        // A negative code becomes a large unsigned one, -1 turning into 4294967295 where int has
        // 32 bits, so it sorts behind the non-negative codes.
        color = findOrDecode(*this, static_cast<unsigned>(code), create, created);
    }
    // Reported once the colour lock is released: it is never held with another.
    if (created) postNotification(jrColorAdded);
    return color;
}

// The lookup of getColor without taking the lock; the caller must already meet the condition of
// findOrDecode that colorMutex is held.
TLDrawColor* TLDLibraryManager::findColorUnlocked(unsigned code, bool create)
{
    bool created;
    TLDrawColor* color = findOrDecode(*this, code, create, created);
    if (created) postNotification(jrColorAdded);
    return color;
}

// Hands the record to the table and returns a pointer the table owns. It does not look for an
// equal code, so the caller must have found the code absent first, as findOrDecode does.
TLDrawColor* TLDLibraryManager::insertColorSorted(std::unique_ptr<TLDrawColor> color)
{
    const int index = lowerBound(colorTable, color->code);
    colorTable.insert(index, std::move(color));
    // Keeps the index on the same record after the shift. With the inherited colour at 2, an
    // insert at 2 pushes it to 3 and the index follows; an insert at 3 leaves both alone.
    if (index <= inheritedColorIndex) inheritedColorIndex++;
    return colorTable[index];
}

TLDrawColor* TLDLibraryManager::getInheritedColor()
{
    std::lock_guard lock(colorMutex);
    return colorTable[inheritedColorIndex];
}

int TLDLibraryManager::getColorCount()
{
    std::lock_guard lock(colorMutex);
    return colorTable.count;
}

// The range is tested under the lock because the table can grow between a call of getColorCount
// and this one. An insert also shifts the later records, so an index may then name another colour.
TLDrawColor* TLDLibraryManager::getColorAt(int index)
{
    std::lock_guard lock(colorMutex);
    return index >= 0 && index < colorTable.count ? colorTable[index] : nullptr;
}

// Copies the whole record under the lock, so the caller can read its copy without holding
// colorMutex. The pointer must not be null.
TLDrawColor TLDLibraryManager::copyColor(const TLDrawColor* color)
{
    std::lock_guard lock(colorMutex);
    return *color;
}

// ---- LDConfig files ----

TLDSubFile* TLDLibraryManager::chooseLDConfig(const TWideString& entry, TLogContext* log)
{
    TWideStringList parts;
    parts.split(entry, TWideString("->"), true, 0, true);
    if (parts.isEmpty()) return nullptr;
    const bool isAuto = parts[0].subStr(0, -1, -1) == TWideString("auto");
    TWideString name;
    // "auto->name" has the name looked up through the search paths, "label->path" opens the path,
    // and an entry without an arrow is itself the path. A lone "auto" leaves the name empty and
    // gives null without a message.
    if (parts.count() >= 2) {
        name = parts[1];
    } else if (!isAuto) {
        name = parts[0];
    }
    if (name.isEmpty()) return nullptr;

    TLDSubFile* result = nullptr;
    if (!isAuto) {
        result = openFilePath(name, false);
        if (!result) {
            if (logAdmits(logLevelError)) {
                logMsg(log, logLevelError, "\"%s\" could not be loaded.", name.toUTF8().c_str());
            }
            return nullptr;
        }
    } else {
        // The search works on a copy, which the later branches use, while getRefSubFile and the
        // error message take the name as it was given.
        TWideString relative = name;
        const TLDSearchPath* location = searchPaths.findContaining(relative);
        if (!location) {
            result = getRefSubFile(name, nullptr, nullptr, false);
        } else if (location->zipped) {
            TLDLibLocation* archive = getLibLocation(location->path);
            TLDDirCache* cache;
            {
                std::lock_guard lock(openFiles.mutex);
                cache = dirCaches.findZipCacheOf(archive, relative);
            }
            // The mutex covers the cache lookup and is released before the file is opened. Without
            // a cache the result stays null and is reported below as not found.
            if (cache) result = openFileInDirCache(relative, cache);
        } else {
            result = openFilePath(location->path + relative, false);
        }
        if (!result) {
            if (logAdmits(logLevelError)) {
                logMsg(log, logLevelError, "Could not find \"%s\".", name.toUTF8().c_str());
            }
            return nullptr;
        }
    }
    if (logAdmits(logLevelProgress)) {
        logMsg(log, logLevelProgress, "Using \"%s\"", filePathOf(result).toUTF8().c_str());
    }
    return result;
}

void TLDLibraryManager::gatherLDConfigs(TLogContext* log)
{
    std::unique_ptr<TLogSection> ownSection;
    if (log) {
        logText(log, logLevelProgress, "Gathering LDConfig files.");
    } else {
        ownSection = std::make_unique<TLogSection>(logLevelProgress, TLogSection::endDone, "%s",
                                                   "Gathering LDConfig files.");
        // The section belongs to ownSection, declared outside the branch so that it lasts until
        // the function returns.
        log = ownSection.get();
    }
    // The list is created even if no entry yields a file. A non-null list means gathering has been
    // done, which keeps runColourIdleWork from repeating it on the next tick.
    ldConfigSubFiles = std::make_unique<TGrowArray<TLDSubFile*>>();
    for (int i = 0; i < ldConfigEntries.count(); i++) {
        TLDSubFile* subFile = chooseLDConfig(ldConfigEntries[i], log);
        if (!subFile) continue;
        // A colour file opens no editing session of its own when its load is announced.
        subFile->isLDConfig = true;
        ldConfigSubFiles->add(subFile);
    }
    // The files may still be loading, so applying them is left to applyLDConfigs.
    ldConfigApplyPending = true;
}

void TLDLibraryManager::applyLDConfigs(TLogContext* log)
{
    if (ldConfigSubFiles) {
        for (const TLDSubFile* subFile : *ldConfigSubFiles) {
            // One file still loading puts off the whole step. Nothing has been changed yet and
            // ldConfigApplyPending stays set, so a later idle tick tries again.
            if (subFile->state <= sfLoading) return;
        }
    }
    logText(log, logLevelProgress, "Applying loaded LDConfig files.");
    materialsPending = true;
    freeAvatars();
    TLDEvent applied(hubChannelLDConfigApplied, nullptr, nullptr);
    if (eventHub) eventHub->post(&applied);
    ldConfigApplyPending = false;
    logText(log, logLevelProgress, "Done applying LDConfig files.");
}

// Each step depends on state left by the one before: gathering sets the apply flag, applying sets
// materialsPending and frees the avatars, and the last two steps make up for that. If the gathered
// files are already loaded, a single call goes through them all.
void TLDLibraryManager::runColourIdleWork()
{
    if (!ldConfigSubFiles) gatherLDConfigs();
    if (ldConfigApplyPending) applyLDConfigs();
    // Until the gathered files are applied their lines may still be a
    // worker's, and the colours keep their last definitions.
    if (ldConfigApplyPending) return;
    if (materialsPending) updateMaterialList();
    if (!avatars) updateAvatars();
}

void TLDLibraryManager::onColourLineChanged(TLDLine* line)
{
    // A file still loading is its worker's; applying it reads the lines anyway.
    if (line->subFile && line->subFile->state > sfLoading && isLDConfigFile(line->subFile)) {
        // Sets a flag and leaves the work to runColourIdleWork, so a run of edits between two
        // ticks does not update the list line by line.
        materialsPending = true;
    }
}

void TLDLibraryManager::getLDConfigSubFiles(TGrowArray<TLDSubFile*>& list) const
{
    // Before gathering, or after forgetClosedLDConfigs has dropped the list, the caller's list is
    // left as it was.
    if (ldConfigSubFiles) list = *ldConfigSubFiles;
}

bool TLDLibraryManager::isLDConfigFile(const TLDSubFile* subFile) const
{
    if (!ldConfigSubFiles || !subFile) return false;
    for (const TLDSubFile* gathered : *ldConfigSubFiles) {
        if (gathered == subFile) return true;
    }
    return false;
}

// One closed file is enough to drop the whole list, since its sub-file pointers would dangle. The
// null list then makes runColourIdleWork gather every entry again.
void TLDLibraryManager::forgetClosedLDConfigs(const TGrowArray<TLDFile*>& files)
{
    if (!ldConfigSubFiles) return;
    for (const TLDSubFile* subFile : *ldConfigSubFiles) {
        if (files.indexOf(subFile->file) >= 0) {
            ldConfigSubFiles.reset();
            // Leaving at once is required, as the reset has destroyed the list this loop runs
            // over.
            return;
        }
    }
}
