#include "ldraw/documents/sub_file_uses.h"

#include "base/logger.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "library/ldraw_color.h"

bool mayEnter(int level, const TLDSubFile* subFile)
{
    if (level <= maxRefDepth) return true;
    if (logAdmits(logLevelWarning)) {
        logMsg(nullptr, logLevelWarning, "References nest deeper than %d levels at \"%s\": the walk stops there.",
               maxRefDepth, subFile->name.toUTF8().c_str());
    }
    return false;
}

bool isInheritedColour(const TLDrawColor* colour) { return !colour || isInheritedCode(colour->code); }

bool hasPreparedMesh(const TLDSubFile* subFile)
{
    return !subFile->file->headerOnly &&
           (subFile->renderMode == rmSubPartMesh || subFile->renderMode == rmPartMesh);
}

bool answersForItself(const TLDSubFile* subFile)
{
    return subFile->isPartLevel || subFile->contentHandler || hasPreparedMesh(subFile);
}

bool walksAsModel(const TLDSubFile* subFile) { return !answersForItself(subFile) && subFile->dependenciesOk; }

bool usesLikeModel(const TLDSubFile* subFile)
{
    return !subFile->isPartLevel && !hasPreparedMesh(subFile) && !isTemplateLocation(subFile->file->locationKind) &&
           subFile->state != sfMissing && !subFile->isData;
}

bool isMissingModel(const TLDSubFile* subFile)
{
    return subFile->state == sfMissing && !subFile->isPartLevel && !subFile->contentHandler;
}

void resolveAgain(TLDLine* line)
{
    if (line->getMetaId() == miTexMap) {
        line->getRefNameText(line->getRefName());
        return;
    }
    // An empty name (a reference cut by the circular check) finds nothing.
    const TWideString name = line->getRefName();
    if (!name.isEmpty()) line->setRefNameQuiet(name);
}

bool forgetRefsInto(TLDSubFile* subFile, const TGrowArray<TLDFile*>& files)
{
    bool found = false;
    // Lines kept for undo and generated lines hold the link as well: none may
    // keep pointing into a file that goes away.
    for (int i = 0; i < subFile->lineCount; i++) {
        TLDLine* line = subFile->getLine(i);
        TLDSubFile* used = line->getRefSubFile();
        if (!used || files.indexOf(used->file) < 0) continue;
        found = true;
        if (line->getMetaId() == miTexMap) {
            // The texture is looked up again by its name in what stays open.
            resolveAgain(line);
        } else {
            line->getRefNameText(line->getRefName());
        }
    }
    return found;
}
