#include "edit/work_part.h"

#include "ldraw/lines/ld_line.h"

void TWorkPart::setSubfile(TLDSubFile* newSubFile)
{
    kind = newSubFile ? kindSubFile : 0;
    subFile = newSubFile;
    line = nullptr;
}

void TWorkPart::setLine(TLDLine* newLine)
{
    if (!newLine) {
        setSubfile(nullptr);
        return;
    }
    kind = newLine->getItemKind();
    if (kind == kindSubFile) {
        subFile = newLine->getRefSubFile();
        line = nullptr;
        return;
    }
    subFile = nullptr;
    line = newLine;
}

bool TWorkPart::equals(const TWorkPart* other) const
{
    if (kind == 0) return !other || other->kind == 0;
    if (!other || other->kind != kind) return false;
    return kind != kindSubFile || other->subFile == subFile;
}
