// Reference upkeep of a sub-file: lines pointed at other sub-files or
// textures, references into files that close, and TEXMAP lines that follow a
// data sub-file to its new name.
#include "base/wide_string_list.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/ref_name_recorder.h"
#include "ldraw/documents/sub_file_uses.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_tex_map_meta_line.h"
#include "ldraw/lines/ld_vocabulary.h"

namespace {

template <class T>
T* entryAt(const TGrowArray<T*>& list, int k)
{
    return k >= 0 && k < list.count ? list[k] : nullptr;
}

// The sub-file the line is to use instead of its present one; null when the
// line keeps what it uses.
TLDSubFile* remapTarget(TLDLine* line, const TGrowArray<TLDSubFile*>& oldTargets,
                        const TGrowArray<TLDSubFile*>& newTargets, const TWideStringList& textureNames,
                        const TGrowArray<TLDSubFile*>& textureTargets)
{
    if (TLDSubFile* used = line->getRefSubFile()) return entryAt(newTargets, oldTargets.indexOf(used));
    TWideString texture;
    if (line->getMetaId() != miTexMap || !static_cast<TLDTexMapMetaLine*>(line)->getMissingTexture(texture)) {
        return nullptr;
    }
    return entryAt(textureTargets, textureNames.indexOf(texture));
}

// Whether a line of the user content, in any state, uses one of the sub-files.
bool usesAnyOf(const TLDSubFile* subFile, const TGrowArray<TLDSubFile*>& subFiles)
{
    const int end = subFile->getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        TLDSubFile* used = subFile->getLine(i)->getRefSubFile();
        if (used && subFiles.indexOf(used) >= 0) return true;
    }
    return false;
}

}  // namespace

int TLDSubFile::remapRefs(const TGrowArray<TLDSubFile*>& oldTargets, const TGrowArray<TLDSubFile*>& newTargets,
                          const TWideStringList& textureNames, const TGrowArray<TLDSubFile*>& textureTargets,
                          TMutationList* mutations)
{
    int changed = 0;
    const int end = getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        TLDLine* line = getLine(i);
        if (line->state != lsActive) continue;
        TLDSubFile* target = remapTarget(line, oldTargets, newTargets, textureNames, textureTargets);
        if (!target) continue;
        if (mutations) {
            recordRefName(mutations, line, target);
        } else {
            line->setRefSubFile(target);
        }
        changed++;
    }
    return changed;
}

bool TLDSubFile::releaseRefsTo(const TGrowArray<TLDFile*>& files, const TGrowArray<TLDSubFile*>& subFiles,
                               TGrowArray<TLDSubFile*>& users, bool byFile)
{
    const bool found = byFile ? forgetRefsInto(this, files) : usesAnyOf(this, subFiles);
    if (found) users.addUnique(this);
    if (contentHandler) contentHandler->onRefsReleased(found);
    if (found && state >= sfPrepFailed) dropRenderData();
    return found;
}

