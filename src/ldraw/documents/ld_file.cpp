#include "ldraw/documents/ld_file.h"

#include "base/file_utils.h"
#include "base/text_helpers.h"
#include "library/ld_dir_cache.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "library/ld_library_manager.h"
#include "library/ld_open_file_list.h"

bool isLibraryLocation(int locationKind)
{
    return (locationKind >= lkOffLibPrims && locationKind <= lkUnOffLibParts) || locationKind == lkDonors;
}

bool isTemplateLocation(int locationKind)
{
    return locationKind == lkDefTemplate || locationKind == lkUsrTemplate;
}

bool isOfficialLocation(int locationKind) { return locationKind == lkOffLibPrims || locationKind == lkOffLibParts; }

TLDFile::TLDFile(const TWideString& fullPath, const TWideString& libName, int locationKind, int newKind,
                 bool isNew, bool headerOnly, const TSubFileHeaderProps* headerProps, TLDDirCache* dirCache)
    : locationKind(locationKind), dirCache(dirCache), headerOnly(headerOnly)
{
    const int slash = fullPath.findLastOf(TWideString("/"));
    folder = fullPath.subStr(0, slash + 1);
    fileName = fullPath.subStr(slash + 1, -1);
    // The library name only means something for library locations and archives.
    if (isLibraryLocation(locationKind) || dirCache) this->libName = libName;
    if (dirCache) shadowPath = dirCache->getShadowFileName(this->libName);
    if (isNew) {
        loaded = true;
        mainChanged = true;
        needsSave = true;
        // A new file is loaded as it is: whatever another program writes to
        // its path from now on is a change on disk.
        updateFileStamps();
    }
    createMainSubFile(newKind, headerProps);
}

TLDFile::TLDFile(const TWideString& name, int kind)
    : fileName(name), loaded(true), isPlaceholder(true)
{
    createMainSubFile(kind, nullptr);
}

TLDFile::~TLDFile()
{
    if (fileWatched && libMan) libMan->setFileWatch(this, false);
    // The lines go before the sub-files they point to.
    lines.deleteAll();
}

void TLDFile::createMainSubFile(int kind, const TSubFileHeaderProps* headerProps)
{
    TLDSubFile* subFile;
    if (isPlaceholder) {
        subFile = new TLDSubFile(this, false, sfMissing, kind, rmUnknown, nullptr);
    } else if (loaded) {
        subFile = new TLDSubFile(this, fileName.isEmpty(), sfReady, kind, rmRefs, headerProps);
    } else {
        subFile = new TLDSubFile(this, fileName.isEmpty(), sfLoading, skUnknown, rmUnknown, nullptr);
    }
    subFiles.add(std::unique_ptr<TLDSubFile>(subFile));
    subFile->updatePathDepsCore();
}

// ---- Sub-files and classification ----


TLDSubFile* TLDFile::findSubFile(TWideString& subName) const
{
    TLDSubFile* subFile = subFiles.find(subName);
    if (subFile) subName = subFile->name;
    return subFile;
}

bool TLDFile::isSubFileNameFree(const TWideString& subName, const TLDSubFile* except) const
{
    for (const TLDSubFile* subFile : subFiles) {
        if (subFile != except && subFile->name.compare(subName, true) == 0) return false;
    }
    return true;
}

bool TLDFile::hasOtherSubFiles(const TLDSubFile* subFile) const
{
    return subFile && subFile->file == this && subFiles.count > 1;
}

TLDShadowLibrary* TLDFile::getShadowLocation() const
{
    return dirCache ? dirCache->getShadowLibrary() : nullptr;
}

bool TLDFile::isBusy() const
{
    for (const TLDSubFile* subFile : subFiles) {
        if (subFile->state == sfLoading || subFile->state == sfPrepping) return true;
    }
    return false;
}

bool TLDFile::isInSession() const
{
    for (const TLDSubFile* subFile : subFiles) {
        if (subFile->session) return true;
    }
    return false;
}

bool TLDFile::isChangedOnDisk(bool checkMain, bool checkShadow) const
{
    if (!loaded || fileName.isEmpty()) return false;
    // Content read from a zip archive has no time of its own.
    // Any difference counts, not only a later time: the stamp is taken to the
    // nanosecond, and a file put back from an older copy changed all the same.
    if (checkMain && !(dirCache && dirCache->isArchive)) {
        const TFileStamp stamp = mainDiskStamp();
        if (stamp.exists && stamp != fileStamp) return true;
    }
    if (checkShadow && dirCache && dirCache->hasFolderShadow()) {
        const TFileStamp stamp = shadowDiskStamp();
        if (stamp.exists && stamp != shadowStamp) return true;
    }
    return false;
}

TFileStamp TLDFile::mainDiskStamp() const
{
    return dirCache && dirCache->isArchive ? TFileStamp() : getFileStamp(folder + fileName);
}

TFileStamp TLDFile::shadowDiskStamp() const
{
    return dirCache && dirCache->hasFolderShadow() ? getFileStamp(shadowPath) : TFileStamp();
}

void TLDFile::updateFileStamps()
{
    fileStamp = mainDiskStamp();
    shadowStamp = shadowDiskStamp();
}

void TLDFile::forwardEvent(TEvent* event)
{
    if (!loaded) return;
    for (TLDLine* line : lines) line->handleNotification(event);
}

void TLDFile::stopListening()
{
    for (TLDLine* line : lines) line->stopListening();
}

// ---- Change bookkeeping ----

void TLDFile::markLineChanged(TLDLine* line)
{
    if (!line) {
        mainChanged = true;
        needsSave = true;
        return;
    }
    onLineChanged(line);
}

namespace {

// What a changed meta line means to the library: a changed buffer exchange
// queues its sub-file for a step-data refresh, changed colour definitions of a
// gathered colour file update the materials, a changed avatar there rebuilds
// the avatar list and a changed preview counts as a library change.
void refreshLibraryForMeta(TLDLine* line)
{
    if (!libMan) return;
    TLDSubFile* subFile = line->subFile;
    switch (line->getMetaId()) {
    case miBufExchg:
        if (subFile) libMan->queueFileUpdate(subFile);
        break;
    case miColour:
        libMan->onColourLineChanged(line);
        break;
    case miAvatar:
        libMan->onAvatarLineChanged(line);
        break;
    case miPreview:
        libMan->changeCount++;
        break;
    default:
        break;
    }
}

}  // namespace

void TLDFile::onLineChanged(TLDLine* line)
{
    refreshLibraryForMeta(line);
    if (line->subFile) line->subFile->freeCaches();
    // A changed line of a generated part's own content leaves its generated
    // block stale: the next save writes it anew.
    TLDSubFile* owner = line->subFile;
    if (owner && owner->contentHandler && line->index < owner->getUserContentEnd())
        owner->contentHandler->fallBackDirty = true;
    if (line->isShadowContent()) {
        shadowChanged = true;
    } else {
        mainChanged = true;
    }
    if (line->changeState == csChanged) needsSave = true;
}

void TLDFile::noteCorrection(int what)
{
    if (countingCorrections && what >= 0 && what < lcCount) corrections[what]++;
}

bool TLDFile::takeLoadCorrections(TWideString& out)
{
    std::string text;
    for (int i = 0; i < lcCount; i++) {
        if (corrections[i] == 0) continue;
        if (!text.empty()) text += "\n";
        text += strFormat("%i %s", corrections[i], lineCorrectionTexts[i]);
        corrections[i] = 0;
    }
    if (text.empty()) return false;
    out = TWideString(text, true);
    return true;
}

void TLDFile::reresolveRefs(TLDSubFile* subFile)
{
    for (TLDLine* line : lines) {
        if (!line->isRef()) continue;
        if (!subFile || line->getRefSubFile() == subFile) line->setRefName(nullptr);
    }
}

void TLDFile::clearShadowContent()
{
    if (!shadowMarker) return;
    const int markerAt = lines.indexOf(shadowMarker);
    for (int i = markerAt + 1; i < lines.count; i++) {
        if (lines[i]->state == lsActive) lines[i]->setRemoved(true, false, false);
    }
}

void TLDFile::finishLoad()
{
    loaded = true;
    // Changes other programs make to the file are offered for a reload.
    if (libMan && !headerOnly && !isPlaceholder) libMan->setFileWatch(this, true);
    for (TLDSubFile* subFile : subFiles) subFile->settleLoadState();
}

void TLDFile::freeRenderData()
{
    for (TLDSubFile* subFile : subFiles) subFile->freeRenderData(false);
}

// ---- Builders for files put together in memory ----

TLDSubFile* TLDFile::addSubFile(const TWideString& subName)
{
    auto made = std::make_unique<TLDSubFile>(this, false, sfReady, skUnknown, rmRefs, nullptr);
    TLDSubFile* subFile = made.get();
    subFile->firstLine = lines.count;
    writeNames([&] {
        subFiles.add(std::move(made));
        subFile->name = subName;
        subFiles.nameChanged(subFile);
    });
    return subFile;
}

void TLDFile::writeNames(const std::function<void()>& change)
{
    if (openList) {
        openList->write(*this, change);
    } else {
        change();
    }
}

TWideString TLDFile::readName(const TWideString& name) const
{
    if (!openList) return name;
    std::lock_guard lock(openList->mutex);
    return name;
}

void TLDFile::appendLine(TLDLine* line)
{
    TLDSubFile* subFile = subFiles[subFiles.count - 1];
    if (subFile->firstLine < 0) subFile->firstLine = lines.count;
    lines.add(line);
    line->assignToSubFile(subFile, subFile->lineCount++);
    if (line->state == lsCreated) line->state = lsActive;
    subFile->headerInfo.markDirty();
}

void TLDFile::loadLines(const TWideString* texts, int count, TLogContext* log)
{
    for (int i = 0; i < count; i++) {
        TWideString rest;
        TLDLine* line = createLineFromText(this, nullptr, texts[i], rest);
        line->parseText(rest, false, log);
        appendLine(line);
        if (line->changeState == csCorrected) mainChanged = true;
    }
}

void TLDFile::commitSave()
{
    for (TLDLine* line : lines) line->commitSavedText();
    mainChanged = false;
    shadowChanged = false;
    needsSave = false;
}
