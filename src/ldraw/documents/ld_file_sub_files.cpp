// The sub-files of an MPD document rearranged as wholes: another main
// sub-file, deletion, clean-up of unused ones, duplication and detachment
// into files of their own.
#include <algorithm>
#include <cwchar>
#include <filesystem>
#include <memory>
#include <set>
#include <system_error>
#include <vector>

#include "base/event_hub.h"
#include "base/file_utils.h"
#include "base/folder_paths.h"
#include "base/log_file_section.h"
#include "base/logger.h"
#include "base/number_helpers.h"
#include "base/path_utils.h"
#include "base/text_helpers.h"
#include "base/wide_string_list.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_group_metas.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "library/ld_dir_cache.h"
#include "library/ld_environment.h"
#include "library/ld_event.h"
#include "library/ld_library_manager.h"

namespace {

void postDocumentEvent(int channel, TLDFile* file, TLDSubFile* subFile, TLDSubFile* otherSubFile)
{
    TLDEvent event(channel, file, subFile);
    event.otherSubFile = otherSubFile;
    if (eventHub) eventHub->post(&event);
}

using TOrderedSubFileSet = std::set<TLDSubFile*>;

// The sub-file a reference line uses. A reference the check cut (a cycle, or
// one nesting too deep) draws as missing but keeps its name: the document's
// sub-file of that name is still used.
TLDSubFile* usedOrNamed(TLDLine* line)
{
    TLDSubFile* target = line->getRefSubFile();
    if ((target && target->state != sfMissing) || !line->file) return target;
    TWideString name = line->getRefName();
    TLDSubFile* named = name.isEmpty() ? nullptr : line->file->findSubFile(name);
    return named ? named : target;
}

// Every sub-file the sub-file refers to, through any depth; with
// throughModelsOnly the walk descends only into model-level sub-files. What
// is found decides what a clean-up keeps, so no depth is left out: the walk
// keeps its own stack of sub-files still to look into.
void collectReferenced(TLDSubFile* subFile, TOrderedSubFileSet& found, bool throughModelsOnly)
{
    std::vector<TLDSubFile*> pending{subFile};
    while (!pending.empty()) {
        TLDSubFile* next = pending.back();
        pending.pop_back();
        const int end = next->getUserContentEnd(false);
        for (int i = 0; i < end; i++) {
            TLDLine* line = next->getLine(i);
            if (line->state != lsActive || !line->isRef()) continue;
            TLDSubFile* target = usedOrNamed(line);
            if (!target || !found.insert(target).second) continue;
            if (!throughModelsOnly || !target->isPartLevel) pending.push_back(target);
        }
    }
}

// The embedded parts of the document with everything they use, all of the document.
TOrderedSubFileSet collectEmbeddedParts(TLDFile* file)
{
    TOrderedSubFileSet parts;
    for (TLDSubFile* subFile : file->subFiles) {
        if (subFile->isPartLevel) {
            parts.insert(subFile);
            continue;
        }
        TOrderedSubFileSet reached;
        collectReferenced(subFile, reached, true);
        for (TLDSubFile* target : reached) {
            if (target->isPartLevel) parts.insert(target);
        }
    }
    TOrderedSubFileSet embedded;
    for (TLDSubFile* part : parts) {
        if (part->file != file) continue;
        embedded.insert(part);
        collectReferenced(part, embedded, false);
    }
    std::erase_if(embedded, [file](TLDSubFile* subFile) { return subFile->file != file; });
    return embedded;
}

}  // namespace

bool TLDFile::setMainSubFile(TLDSubFile* subFile)
{
    if (!subFile || subFile->file != this || subFiles.isEmpty() || subFiles[0] == subFile) return false;
    TLDSubFile* formerMain = subFiles[0];
    const int target = formerMain->firstLine;
    const int oldFirst = subFile->firstLine;
    const int count = subFile->lineCount;
    lines.moveRange(oldFirst, target, count);
    const int at = subFiles.indexOf(subFile);
    for (int i = 0; i < at; i++) subFiles[i]->firstLine += count;
    writeNames([&] { subFiles.move(at, 0); });
    subFile->firstLine = target;
    // Deleted sub-files keep no exact place; those in front of the moved
    // block's old place moved with the lines they stand on.
    for (const auto& deleted : deletedSubFiles) {
        if (deleted->firstLine >= target && deleted->firstLine <= oldFirst) deleted->firstLine += count;
    }
    subFile->updatePathDepsCore();
    formerMain->updatePathDepsCore();
    mainChanged = true;
    needsSave = true;
    postDocumentEvent(hubChannelMainSubFileChanged, this, subFile, formerMain);
    return true;
}

bool TLDFile::deleteSubFile(TLDSubFile* subFile)
{
    if (!subFile || subFile->file != this || subFiles.count < 2 || subFiles.indexOf(subFile) < 0) return false;
    if (subFiles[0] == subFile) setMainSubFile(subFiles[1]);
    if (subFile->isData && libMan) libMan->releaseDataTextures(subFile);
    subFile->freeRenderData(true);
    if (subFile->state > sfLoading) {
        for (int i = 0; i < subFile->lineCount; i++) subFile->getLine(i)->setRemoved(true, false, true);
    }
    writeNames([&] { deletedSubFiles.push_back(subFiles.take(subFile)); });
    mainChanged = true;
    needsSave = true;
    postDocumentEvent(hubChannelSubFileDeleted, this, subFile, nullptr);
    return true;
}

bool TLDFile::restoreSubFile(TLDSubFile* subFile, const TGrowArray<TLDLine*>& activeLines)
{
    const auto kept = std::find_if(deletedSubFiles.begin(), deletedSubFiles.end(),
                                   [subFile](const std::unique_ptr<TLDSubFile>& deleted) { return deleted.get() == subFile; });
    if (kept == deletedSubFiles.end()) return false;
    // Its lines never left the array, and its recorded start followed the
    // edits since.
    int at = 0;
    while (at < subFiles.count && subFiles[at]->firstLine <= subFile->firstLine) at++;
    std::unique_ptr<TLDSubFile> back = std::move(*kept);
    deletedSubFiles.erase(kept);
    writeNames([&] {
        subFiles.add(std::move(back));
        subFiles.move(subFiles.count - 1, at);
    });
    for (TLDLine* line : activeLines) {
        if (line->subFile == subFile) line->setRemoved(false, false, false);
    }
    subFile->contentChanged(true, true);
    if (libMan) libMan->queueFileUpdate(subFile);
    mainChanged = true;
    needsSave = true;
    retryMissingRefs();
    return true;
}

int TLDFile::removeUnusedSubFiles(int mode)
{
    if (subFiles.count < 2 || mode < removeNotUsedByMain || mode > removeEmbeddedParts) return 0;
    TOrderedSubFileSet embedded;
    if (mode != removeNotUsedByMain) embedded = collectEmbeddedParts(this);
    TOrderedSubFileSet used;
    if (mode == removeNotUsedByMain) {
        collectReferenced(subFiles[0], used, false);
    } else {
        for (TLDSubFile* subFile : subFiles) {
            if (!embedded.contains(subFile)) collectReferenced(subFile, used, false);
        }
    }
    TGrowArray<TLDSubFile*> candidates;
    for (int i = 1; i < subFiles.count; i++) {
        TLDSubFile* subFile = subFiles[i];
        if (mode != removeNotUsedByMain && !embedded.contains(subFile)) continue;
        if (mode != removeEmbeddedParts && used.contains(subFile)) continue;
        candidates.add(subFile);
    }
    for (TLDSubFile* subFile : candidates) subFile->file->deleteSubFile(subFile);
    return candidates.count;
}

// ---- Duplication and detachment ----

bool TLDSubFile::canDuplicate() const
{
    if (isLibraryLocation(file->locationKind)) return false;
    if (contentHandler) return true;
    const int level = getLevel();
    return level == slModel || level == slData;
}

int TLDSubFile::retargetRefs(TLDSubFile* from, TLDSubFile* to)
{
    int changed = 0;
    for (int i = 0; i < lineCount; i++) {
        TLDLine* line = getLine(i);
        if (line->state != lsActive || line->getRefSubFile() != from) continue;
        line->setRefSubFile(to);
        changed++;
    }
    return changed;
}

TLDSubFile* TLDSubFile::duplicate(bool toNewFile, bool initialise, const TGrowArray<TLDSubFile*>* detachList,
                                  const TWideStringList* newNames)
{
    TLogFileSection log("Duplicating \"" + getRefNameOf(this, nullptr).toUTF8() + "\"", TWideString());
    fixGroupNxtPlacement();
    TLDSubFile* target;
    if (toNewFile) {
        auto* newFile = new TLDFile(TWideString(), TWideString(), lkNormal, skUnknown, true);
        target = newFile->subFiles[0];
    } else {
        target = isData ? file->addNewMPDSubFileCore(skData, TWideString("image"), false, nullptr, false)
                        : file->addNewMPDSubFileCore(skUnknown, TWideString("subModel"), false, nullptr, false);
        if (!target) return nullptr;
    }
    TLDGroupMetas* groupMetas = TLDGroupMetas::current();
    const TGrowArray<int> groupIds = groupMetas ? groupMetas->topLevelGroupIds(this) : TGrowArray<int>();
    int copied = 0;
    for (int i = 0; i < lineCount; i++) {
        const TLDLine* line = getLine(i);
        if (line->state != lsActive || !line->isCopyable()) continue;
        // Memberships go with the copy only for the groups it takes along.
        if (groupMetas && !groupMetas->copiesWith(line, groupIds)) continue;
        TLDLine* copy = line->cloneByText(target->file, target);
        // A copied group is a group of its own.
        if (groupMetas) groupMetas->onCopied(copy);
        if (detachList && newNames) {
            const int k = detachList->indexOf(line->getRefSubFile());
            if (k >= 0 && k < newNames->count()) copy->getRefNameText((*newNames)[k]);
        }
        if (target->addLine(copy, 0, true) < 0) {
            delete copy;
            continue;
        }
        copied++;
    }
    if (initialise) {
        target->processLines(&log, false);
        target->resolveRefs(&log, false);
        if (toNewFile && libMan) {
            libMan->registerFile(std::unique_ptr<TLDFile>(target->file), false);
        } else {
            target->settleLoadState();
        }
    }
    if (logAdmits(logLevelInfo)) logMsg(&log, logLevelInfo, "Duplicated %i of %i lines.", copied, lineCount);
    return target;
}

TLDSubFile* TLDFile::detachSubFile(TLDSubFile* subFile)
{
    if (!subFile || subFile->file != this || subFiles.count < 2) return nullptr;
    TLDSubFile* copy = subFile->duplicate(true, true, nullptr, nullptr);
    for (TLDSubFile* other : subFiles) {
        if (other != subFile) other->retargetRefs(subFile, copy);
    }
    return deleteSubFile(subFile) ? copy : nullptr;
}

namespace {

bool isControlChar(wchar_t c) { return c < 0x20 || c == 0x7f; }

// Whether a sub-file name can stand as a file name inside a chosen folder:
// no folder part, no "." or "..", no drive or absolute path, no control character.
bool isPlainFileName(const TWideString& name)
{
    if (name.isEmpty() || name == TWideString(".") || name == TWideString("..")) return false;
    for (int i = 0; i < name.length(); i++) {
        const wchar_t c = name[i];
        if (c == L'/' || c == L'\\' || c == L':' || isControlChar(c)) return false;
    }
    return true;
}

// Control characters and the characters no path may hold (a drive's ":" among them).
bool holdsBadPathChar(const TWideString& name)
{
    for (int i = 0; i < name.length(); i++) {
        if (isControlChar(name[i]) || std::wcschr(pathBadChars, name[i])) return true;
    }
    return false;
}

// An existing file is replaced only when the user agrees.
bool mayWrite(const TWideString& path)
{
    if (!fileExists(path.toUTF8())) return true;
    const TWideString question(strFormat("The file \"%s\" exists already. Do you want to replace it?",
                                         path.toUTF8().c_str()),
                               true);
    TLDEnvironment* environment = TLDEnvironment::shell();
    return environment && environment->runConfirmYes(TWideString("Replace file"), question);
}

}  // namespace

bool TLDFile::makeDetachPath(const TWideString& folder, const TWideString& name, TWideString& path,
                             TWideString& message)
{
    TWideString relative = name;
    relative.flipPathSeps(false);
    const TWideString last = extractFileName(relative);
    if (holdsBadPathChar(relative) || leavesFolder(relative) || last.isEmpty() || last == TWideString(".")) {
        message = TWideString(strFormat("\"%s\" can not be used as a file name: it must not be empty, absolute or "
                                        "end in a folder, and must not hold a drive, \"..\", \":\", \"?\", "
                                        "\"*\" or a control character.",
                                        name.toUTF8().c_str()),
                              true);
        return false;
    }
    path = folder;
    if (!path.isEmpty() && !path.endsWith(TWideString("/"))) path += L'/';
    path += relative;
    // A folder of the name may be a link that leads elsewhere.
    const std::string canonicalFolder = canonicalPath(folder, true);
    if (canonicalFolder.empty() || !liesInFolder(canonicalPath(path, false), canonicalFolder)) {
        message = TWideString(strFormat("\"%s\" can not be used as a file name: it leads outside the folder \"%s\".",
                                        name.toUTF8().c_str(), folder.toUTF8().c_str()),
                              true);
        return false;
    }
    return true;
}

bool TLDFile::detachSubFilesToFiles(const TGrowArray<TLDSubFile*>& toDetach, const TWideString& targetFolder,
                                    const TWideStringList& names, TGrowArray<TLDSubFile*>& written)
{
    if (toDetach.isEmpty() || names.count() != toDetach.count || !loaded || (dirCache && dirCache->isArchive)) {
        return false;
    }
    for (const TLDSubFile* subFile : toDetach) {
        if (subFile->state <= sfLoading || subFile->file != this) return false;
    }
    TLogFileSection log("LDraw file detach", folder + fileName);
    // Every name becomes a path inside the chosen folder, or nothing is
    // written for it: whatever the model names, no write leaves the folder.
    TWideStringList paths;
    for (int i = 0; i < names.count(); i++) {
        TWideString path;
        TWideString message;
        if (!makeDetachPath(targetFolder, names[i], path, message)) {
            logText(&log, logLevelError, message.toUTF8().c_str());
            path = TWideString();
        }
        paths.add(path);
    }
    int created = 0;
    for (int i = 0; i < toDetach.count; i++) {
        TLDSubFile* subFile = toDetach[i];
        const TWideString& path = paths[i];
        if (path.isEmpty()) continue;
        std::error_code folderError;
        std::filesystem::create_directories(extractFileDir(path, false).toUTF8(), folderError);
        if (folderError || !mayWrite(path)) {
            if (logAdmits(logLevelWarning)) logMsg(&log, logLevelWarning, "Not writing \"%s\".", path.toUTF8().c_str());
            continue;
        }
        if (subFile->isData) {
            if (!subFile->saveDataToFile(path)) continue;
            created++;
            written.add(subFile);
            continue;
        }
        // References between the detached sub-files name each other's new
        // files (with "\" between folders, as reference lines write them);
        // one that is not written keeps the name the model gives it.
        TWideStringList refNames;
        for (int k = 0; k < paths.count(); k++) {
            TWideString refName = paths[k].isEmpty() ? names[k] : makeRelPath(paths[k], extractFileDir(path, true));
            refName.flipPathSeps(true);
            refNames.add(refName);
        }
        TLDSubFile* copy = subFile->duplicate(true, false, &toDetach, &refNames);
        TLDFile* newFile = copy->file;
        newFile->writeNames([&] {
            newFile->folder = extractFileDir(path, true);
            newFile->fileName = extractFileName(path);
            copy->writePathNames();
        });
        const bool saved = newFile->save(false, nullptr, nullptr);
        delete newFile;
        // Only what is on disk may leave the document.
        if (!saved) continue;
        created++;
        written.add(subFile);
    }
    if (logAdmits(logLevelInfo)) logMsg(&log, logLevelInfo, "Created %i new file(s).", created);
    return true;
}

int TLDSubFile::retargetTexMaps(TLDSubFile* dataSubFile, const TWideString& newName)
{
    int changed = 0;
    const int end = getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        TLDLine* line = getLine(i);
        // getRefSubFile resolves a texture name that was not looked up yet.
        if (line->state != lsActive || line->getMetaId() != miTexMap || line->getRefSubFile() != dataSubFile) {
            continue;
        }
        line->getRefNameText(newName);
        line->markChanged();
        changed++;
    }
    return changed;
}

bool TLDFile::detachDataSubFile(TLDSubFile* subFile, const TWideString& path, TWideString& errorText)
{
    errorText = TWideString();
    if (!subFile || !subFile->isData || subFile->file != this) return false;
    if (!path.isEmpty()) {
        // The target is the chosen folder and a plain name; anything else could
        // write outside it, and an existing file is only replaced on request.
        if (!isPlainFileName(extractFileName(path))) {
            errorText = TWideString(strFormat("\"%s\" can not be used as a file name: it must not hold a folder, "
                                              "\"..\", an absolute path or a control character.",
                                              extractFileName(path).toUTF8().c_str()),
                                    true);
            return false;
        }
        if (!mayWrite(path)) return false;
        if (!subFile->saveDataToFile(path)) {
            errorText = TWideString(strFormat("Could not create or write \"%s\"", path.toUTF8().c_str()), true);
            return false;
        }
        // The texture maps that used the block now name the written file. Without
        // a file they keep their name, which may still find an image of the library.
        dropRenderDataOfUsers(subFile, makeRelPath(path, folder));
    }
    return deleteSubFile(subFile);
}
