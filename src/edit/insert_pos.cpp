/*
 * Fixes where new lines go, either beside the last line of a path or at the end of the user
 * content of the sub-file that line references.
 */
#include "edit/insert_pos.h"

#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"

TInsertPos& TInsertPos::operator=(const TInsertPos& other)
{
    if (this != &other) copy(other);
    return *this;
}

void TInsertPos::setFromPath(TLinePath* newPath, int where)
{
    path.reset(newPath);
    subFile = nullptr;
    lineIndex = -1;
    if (!path || path->count <= 0) return;
    TLDLine* last = (*path)[path->count - 1];
    // With the last line at index 4, where = 1 gives 5 and where = -1 gives 4; subFile stays null
    // in both cases.
    if (where != 0) {
        lineIndex = where > 0 ? last->index + 1 : last->index;
        return;
    }
    subFile = last->getRefSubFile();
    // Lines added by hand go before generated content.
    if (subFile) lineIndex = subFile->getUserContentEnd();
}

void TInsertPos::copy(const TInsertPos& from)
{
    subFile = from.subFile;
    lineIndex = from.lineIndex;
    // The path is owned, so each position gets its own copy.
    path = from.path ? std::make_unique<TLinePath>(*from.path) : nullptr;
}

bool TInsertPos::touchesFiles(const TGrowArray<TLDFile*>& files) const
{
    if (subFile && files.indexOf(subFile->file) >= 0) return true;
    if (!path) return false;
    for (TLDLine* line : *path) {
        if (files.indexOf(line->file) >= 0) return true;
    }
    return false;
}
