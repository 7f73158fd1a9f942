#include "ldraw/documents/ld_sub_file.h"

#include "flex/content_handler.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/mirror_info.h"
#include "ldraw/lines/vnk_mirror_info_meta_line.h"
#include "library/ld_library_manager.h"

TLDLine* TLDSubFile::getLine(int index) const
{
    if (index < 0 || index >= lineCount || !file) return nullptr;
    return file->lines[firstLine + index];
}

void TLDSubFile::contentChanged(bool countFlag, bool prepareFlag)
{
    if (countFlag) {
        contentChangeCount++;
        if (libMan) libMan->libChangeCounter++;
    }
    if (prepareFlag) renderDataValid = false;
}

void TLDSubFile::metaInfoChanged()
{
    if (kind != 1) contentChanged(true, true);
}

void TLDSubFile::lineRemovedChanged(TLDLine* line, bool removed)
{
    if (line->lineType == ltMeta && !headerChangeCounted) {
        headerChangeCount++;
        headerChangeCounted = true;
    }
    if (contentHandler) contentHandler->lineRemoved(line, removed);
    contentChanged(true, true);
}

void TLDSubFile::deleteLine(int index, bool notify)
{
    TLDLine* line = getLine(index);
    if (!line) return;
    file->markLineChanged(line);
    file->lines.removeAt(firstLine + index);
    lineCount--;
    const int at = file->subFiles.indexOf(this);
    for (int i = at + 1; i < file->subFiles.count; i++) file->subFiles[i]->firstLine--;
    for (int i = index; i < lineCount; i++) file->lines[firstLine + i]->index = i;
    // Nothing may keep pointing at the deleted line.
    if (file->shadowOffsetLine == line) file->shadowOffsetLine = nullptr;
    if (headerInfo.descriptionLine == line) headerInfo.descriptionLine = nullptr;
    if (line->groupNxtOwner) line->groupNxtOwner->groupNxtMeta = nullptr;
    if (line->groupNxtMeta) line->groupNxtMeta->groupNxtOwner = nullptr;
    delete line;
    if (notify) contentChanged(true, true);
}

void TLDSubFile::deleteLine(TLDLine* line, bool notify)
{
    if (line && line->subFile == this && getLine(line->index) == line) deleteLine(line->index, notify);
}

int TLDSubFile::getDecimalCount(bool forFile) const
{
    // The library's "LDraw" settings; their defaults while there is no manager.
    if (!forFile) return libMan ? libMan->clipBoardDecCnt : 8;
    const int modelDecimals = libMan ? libMan->modelFileDecCnt : 6;
    const int partDecimals = libMan ? libMan->partFileDecCnt : 8;
    switch (level) {
    case slModel: return modelDecimals;
    case slPart: case slGenerated: case slGeneratedAlt: return partDecimals;
    default: return isPart ? partDecimals : modelDecimals;
    }
}

int TLDSubFile::getSessionEditLevel() const { return sessionEditLevel; }

bool TLDSubFile::isEditable() const { return loadState != sfLoadMissing; }

TWideString TLDSubFile::getDescription() const
{
    if (!headerInfo.descriptionLine) return TWideString();
    TWideString description;
    headerInfo.descriptionLine->getLineText(description, false, false);
    if (description.startsWith("0 ")) description.del(0, 2);
    description.trim();
    return description;
}

void TLDSubFile::getStateText(const TLDSubFile* relativeTo, TWideString& out) const
{
    if (loadState <= sfLoading) {
        out.append("File is still loading, please wait...");
        return;
    }
    // Template files are named as the library knows them, whoever refers to them.
    const bool isTemplate = file && (file->locationKind == 6 || file->locationKind == 7);
    const TWideString refName = getRefNameOf(this, isTemplate ? nullptr : relativeTo);
    const TWideString description = getDescription();
    if (description.isEmpty()) {
        out += refName;
    } else {
        out += description + TWideString(" (") + refName + TWideString(")");
    }
    if (loadState == sfLoadMissing) out.append(" (MISSING)");
    if (loadState == sfLoadReadFail) out.append(" (READFAIL)");
    if (loadState == sfLoadPrepFailed) out.append(" (Renderprep failed)");
}

int TLDSubFile::userContentEnd() const
{
    return contentHandler && contentLineIndex >= 0 && contentLineIndex < lineCount ? contentLineIndex
                                                                                   : lineCount;
}

int TLDSubFile::getNumberedIndex(const TLDLine* line) const
{
    const int end = userContentEnd();
    int numbered = 0;
    for (int i = 0; i < end; i++) {
        const TLDLine* other = getLine(i);
        if (other->state != lsActive || !other->isNumbered()) continue;
        if (other == line) return numbered;
        numbered++;
    }
    return -1;
}

TMirrorInfo TLDSubFile::getMirrorInfo(TLDSubFile*)
{
    updateHeaderInfo();
    return TMirrorInfo(static_cast<const TVNKMirrorInfoMetaLine*>(headerInfo.mirrorInfoLine), this);
}

void TLDSubFile::freeDerivedRecords()
{
    headerInfo.stale = true;
    boundingBox.valid = false;
}

void TLDSubFile::updateHeaderInfo()
{
    if (!headerInfo.stale) return;
    headerInfo = TLDSubFileHeaderInfo();
    bool first = true;
    for (int i = 0; i < lineCount; i++) {
        TLDLine* line = getLine(i);
        if (line->state != lsActive) continue;
        const int metaId = line->getMetaId();
        if (first && line->lineType == ltMeta && metaId == miComment) headerInfo.descriptionLine = line;
        first = false;
        if (metaId == miName && !headerInfo.nameLine) headerInfo.nameLine = line;
        if (metaId == miAuthor && !headerInfo.authorLine) headerInfo.authorLine = line;
        // Of several MIRROR_INFO or HINTS metas the last one applies.
        if (metaId == miMirrorInfo) headerInfo.mirrorInfoLine = line;
        if (metaId == miHints) headerInfo.hintsLine = line;
    }
    headerInfo.steps.collectFrom(*this);
    headerInfo.stale = false;
}

bool TLDSubFile::isInShadowContent(int lineIndex) const
{
    const TLDLine* marker = file ? file->shadowOffsetLine : nullptr;
    return marker && marker->subFile == this && marker->index < lineIndex;
}

bool TLDSubFile::checkDependencies()
{
    depsUnchecked = false;
    return true;
}

bool TLDSubFile::calcBoundingBox(TBoundingBox& box, const TMatrix& posOri)
{
    for (int i = 0; i < lineCount; i++) {
        TLDLine* line = getLine(i);
        if (line->state != lsActive) continue;
        TBoundingBox lineBox;
        line->addToBoundingBox(lineBox, &posOri);
        box.addBox(lineBox);
    }
    return box.valid;
}

bool TLDSubFile::pick(TPickRay& ray, TLDSubFileRenderHelper* helper)
{
    bool hit = false;
    for (int i = 0; i < lineCount; i++) {
        TLDLine* line = getLine(i);
        if (line->state == lsActive && line->pickItem(ray, helper)) hit = true;
    }
    return hit;
}

bool TLDSubFile::pickRefs(TPickRay& ray, TLDSubFileRenderHelper* helper)
{
    bool hit = false;
    for (int i = 0; i < lineCount; i++) {
        TLDLine* line = getLine(i);
        if (line->state == lsActive && line->lineType == ltRef && line->pickSnapInfo(ray, helper)) hit = true;
    }
    return hit;
}

bool TLDSubFile::hitTestRegion(TPickRegion& region, TLDSubFileRenderHelper* helper)
{
    for (int i = 0; i < lineCount; i++) {
        TLDLine* line = getLine(i);
        if (line->state == lsActive && line->hitTestRegion(region, helper, nullptr)) return true;
    }
    return false;
}

bool TLDSubFile::renderSnapInfo(TLDSubFileRenderHelper* helper, const TMatrix& posOri, TLDrawColor* colour)
{
    for (int i = 0; i < lineCount; i++) {
        TLDLine* line = getLine(i);
        if (line->state != lsActive || !(line->isSnapInfo() || line->lineType == ltRef)) continue;
        line->renderSnapInfo(helper, posOri, colour);
    }
    return true;
}

bool TLDSubFile::collectSnapInfo(TBoundingBox& box, TLinePath* path, const TMatrix& posOri, bool exact)
{
    for (int i = 0; i < lineCount; i++) {
        TLDLine* line = getLine(i);
        if (line->state != lsActive || !(line->isSnapInfo() || line->lineType == ltRef)) continue;
        line->collectSnapInfo(box, path, &posOri, exact);
    }
    return box.valid;
}

TWideString getRefNameOf(const TLDSubFile* subFile, const TLDSubFile* referring)
{
    const TLDFile* file = subFile->file;
    if (!file || (referring && referring->file == file && file->multiPart)) return subFile->name;
    if (file->subFiles.count > 0 && file->subFiles[0] == subFile && !file->libName.isEmpty()) {
        return file->libName;
    }
    return subFile->name;
}
