// Answers a sub-file gives from its HINTS, MIRROR_INFO and !PREVIEW lines:
// how the part bin turns it, whether exports give it a fake seam, where its
// mirror centre lies; and the caption of the command that edits it.
#include <unordered_set>

#include "base/matrix.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/sub_file_uses.h"
#include "ldraw/lines/hints_info.h"
#include "ldraw/lines/ld_file_type_info.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_preview_meta_line.h"
#include "ldraw/lines/mirror_info.h"
#include "ldraw/lines/vnk_hints_meta_line.h"
#include "ldraw/lines/vnk_mirror_info_meta_line.h"

namespace {

using TSubFileSet = std::unordered_set<const TLDSubFile*>;

bool isSettled(const TLDSubFile* subFile) { return subFile->state > sfLoading && subFile->dependenciesOk; }

TLDLine* findHints(TLDSubFile* subFile, TSubFileSet& searched)
{
    if (!isSettled(subFile)) return nullptr;
    if (TLDLine* own = subFile->headerInfo.get(hsHints)) return own;
    // Each sub-file is searched once: circular references end here.
    if (answersForItself(subFile) || !searched.insert(subFile).second) return nullptr;
    const int end = subFile->getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        TLDLine* line = subFile->getLine(i);
        if (line->state != lsActive) continue;
        TLDSubFile* used = line->getRefSubFile();
        if (!used) continue;
        if (TLDLine* found = findHints(used, searched)) return found;
    }
    return nullptr;
}

// The governing HINTS line through the cache. Only the sub-file's own line
// is taken from the cache: an inherited line belongs to another sub-file,
// whose changes (or closing) do not reach this cache, and an empty answer may
// have been given before the sub-file settled.
const TVNKHintsMetaLine* governingHints(TLDSubFile* subFile)
{
    TLDLine* own = subFile->headerInfo.get(hsHints);
    if (!subFile->hintsCache || !own || subFile->hintsCache->hintsLine != own) subFile->updateHintsCache();
    return static_cast<const TVNKHintsMetaLine*>(subFile->hintsCache->hintsLine);
}

}  // namespace

void TLDSubFile::getEditCaption(TWideString& out)
{
    out = TWideString();
    if (isTemplateLocation(file->locationKind)) {
        out = TWideString("Edit this template");
    } else if (contentHandler) {
        contentHandler->getCaption(out);
    } else if (isPartLevel) {
        out = TWideString("Edit this part");
    } else if (!hasPreparedMesh(this) && state != sfMissing && !isData) {
        out = TWideString("Edit this model");
    }
}

TLDLine* TLDSubFile::findHintsLine()
{
    TSubFileSet searched;
    return findHints(this, searched);
}

void TLDSubFile::updateHintsCache()
{
    if (!hintsCache) hintsCache = std::make_unique<TLDHintsCache>();
    hintsCache->owner = this;
    hintsCache->hintsLine = findHintsLine();
}

bool TLDSubFile::getHintsMatrix(TMatrix& out)
{
    const TVNKHintsMetaLine* hints = governingHints(this);
    if (!hints) return false;
    hints->info.binOri.getOri(out);
    return true;
}

bool TLDSubFile::usesFakeSeam()
{
    bool seam = false;
    if (const TVNKHintsMetaLine* hints = governingHints(this); hints && hints->info.getFakeSeam(seam)) return seam;
    if (isPrimitive() || isSubpart() || !isPartLevel) return false;
    TLDFileTypeInfo type;
    getFileType(type);
    return !type.flexibleSection;
}

bool TLDSubFile::getBinOrientation(TMatrix& out)
{
    if (!isSettled(this)) return false;
    TMatrix hinted;
    if (getHintsMatrix(hinted) && !hinted.isIdentity(false)) {
        out = hinted;
        return true;
    }
    const auto* preview = static_cast<const TLDPreviewMetaLine*>(headerInfo.get(hsPreview));
    if (!preview) return false;
    preview->matrix.getOri(out);
    return true;
}

void TLDSubFile::getMirrorPosCorrection(TVec3d& out)
{
    if (!mirrorInfoCache) resolveMirrorInfo();
    const auto* meta = static_cast<const TVNKMirrorInfoMetaLine*>(mirrorInfoCache->mirrorLine);
    out = meta ? meta->info.posCor : TVec3d(0, 0, 0);
}
