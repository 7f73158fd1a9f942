// References of a whole file: moving or renaming it, resolving its missing
// references again, and the file-wide forms of the sub-files' reference
// queries, upkeep and change propagation.
#include "base/event_hub.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/sub_file_uses.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_event.h"
#include "library/ld_library_manager.h"

namespace {

// A file put into a template folder is a template from then on, and one
// taken out of it is none: its kind is that of its new place. Other moves
// keep the kind the file was opened with.
void followLocation(TLDFile& file)
{
    if (!libMan) return;
    const TWideString path = file.folder + file.fileName;
    TWideString root;
    TWideString name;
    int kind = lkNormal;
    if (!libMan->templateLocationOf(path, root, name, kind, nullptr)) {
        if (!isTemplateLocation(file.locationKind)) return;
        libMan->splitFullPath(path, root, name, kind, nullptr);
    }
    file.writeNames([&] { file.locationKind = kind; });
}

}  // namespace

void TLDFile::setPath(const TWideString& fullPath, bool notify)
{
    const int oldLocationKind = locationKind;
    if (!movePath(fullPath) || !notify) return;
    resolveForPath();
    announcePath(oldLocationKind);
}

bool TLDFile::movePath(const TWideString& fullPath)
{
    const int slash = fullPath.findLastOf(TWideString("/"));
    const TWideString newFolder = fullPath.subStr(0, slash + 1);
    const TWideString newName = fullPath.subStr(slash + 1, -1);
    if (newFolder == folder && newName == fileName) return false;
    if (libMan) libMan->setFileWatch(this, false);
    fileStamp = TFileStamp();
    mainChanged = true;
    needsSave = true;
    writeNames([&] {
        fileName = newName;
        folder = newFolder;
        for (TLDSubFile* subFile : subFiles) subFile->writePathNames();
    });
    for (TLDSubFile* subFile : subFiles) subFile->updateNameLine();
    return true;
}

void TLDFile::resolveForPath()
{
    followLocation(*this);
    refreshLibName();
    reresolveRefs(nullptr);
    // References resolved anew may close a cycle that was cut before.
    for (TLDSubFile* subFile : subFiles) subFile->dependenciesOk = false;
    retryMissingRefs();
}

void TLDFile::announcePath(int oldLocationKind)
{
    if (libMan) libMan->setFileWatch(this, true);
    if (eventHub) {
        TLDEvent event(hubChannelFileRenamed, this, nullptr);
        event.locationKind = oldLocationKind;
        eventHub->post(&event);
    }
}

void TLDFile::retryMissingRefs()
{
    bool first = true;
    for (TLDLine* line : lines) {
        if (!line->isRef() || !line->isRefMissing()) continue;
        if (first) {
            first = false;
            contentChangedAll(true);
            if (libMan) libMan->changeCount++;
        }
        resolveAgain(line);
        // A reference found again may close a cycle that was cut before.
        if (line->subFile && !line->isRefMissing()) line->subFile->dependenciesOk = false;
    }
}

void TLDFile::refreshLibName()
{
    TWideString relative;
    if (libMan && libMan->getRootRelativeName(folder + fileName, relative)) {
        relative.flipPathSeps(true);
    } else {
        relative = TWideString();
    }
    writeNames([&] { libName = relative; });
}

void TLDFile::contentChangedAll(bool notify)
{
    for (TLDSubFile* subFile : subFiles) subFile->contentChanged(notify, true);
}

void TLDFile::discardAllMeshes()
{
    for (TLDSubFile* subFile : subFiles) subFile->discardMesh();
}

void TLDFile::dropRenderDataOfUsers(TLDSubFile* dataSubFile, const TWideString& newName)
{
    for (TLDSubFile* subFile : subFiles) {
        if (subFile == dataSubFile) continue;
        if (subFile->retargetTexMaps(dataSubFile, newName) > 0 && subFile->state >= sfPrepFailed) {
            subFile->dropRenderData();
        }
    }
}

bool TLDFile::applyAnimationUpdate(bool reprepare)
{
    bool all = true;
    for (TLDSubFile* subFile : subFiles) {
        if (subFile->state != sfReady || !subFile->animationUpdate(reprepare, false)) all = false;
    }
    return all;
}

void TLDFile::collectRefsTo(const TGrowArray<TLDSubFile*>& targets, TGrowArray<TLDLine*>& out) const
{
    for (const TLDSubFile* subFile : subFiles) {
        forEachUse(subFile, [&](TLDLine* line, TLDSubFile* used) {
            if (targets.indexOf(used) >= 0) out.add(line);
        });
    }
}

void TLDFile::copySubFileList(TGrowArray<TLDSubFile*>& list) const
{
    list.clear();
    list.addArray(subFiles.pointers());
}

int TLDFile::remapRefs(const TGrowArray<TLDSubFile*>& oldTargets, const TGrowArray<TLDSubFile*>& newTargets,
                       const TWideStringList& textureNames, const TGrowArray<TLDSubFile*>& textureTargets,
                       TMutationList* mutations)
{
    int changed = 0;
    for (TLDSubFile* subFile : subFiles) {
        changed += subFile->remapRefs(oldTargets, newTargets, textureNames, textureTargets, mutations);
    }
    return changed;
}

bool TLDFile::hasUnsavedDeps(TGrowArray<TLDSubFile*>* list)
{
    const int before = list ? list->count : 0;
    for (TLDSubFile* subFile : subFiles) {
        if (subFile->collectUnsavedDeps(list) && !list) return true;
    }
    return list && list->count > before;
}

void TLDFile::releaseRefsTo(const TGrowArray<TLDFile*>& files, const TGrowArray<TLDSubFile*>& subFilesOfFiles,
                            TGrowArray<TLDSubFile*>& users, bool byFile)
{
    for (TLDSubFile* subFile : subFiles) subFile->releaseRefsTo(files, subFilesOfFiles, users, byFile);
    if (!byFile) return;
    // Undo can bring a deleted sub-file back: it must not point into a closed file.
    for (const auto& deleted : deletedSubFiles) forgetRefsInto(deleted.get(), files);
}
