/*
 * Sets up the clear line under its own item kind, creates empty ones on request, and tells the
 * shared code that it takes no group.
 */
#include "snap/vnk_snap_clear_meta_line.h"

#include "ldraw/lines/ld_vocabulary.h"

TVNKSnapClearMetaLine::TVNKSnapClearMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TVNKSnapMetaLine(file, text, subFile, miSnapClear)
{
}

TLDLine* TVNKSnapClearMetaLine::createNew(int, TLDFile* file, TLDSubFile* subFile, int)
{
    return new TVNKSnapClearMetaLine(file, TWideString(), subFile);
}

bool TVNKSnapClearMetaLine::hasGroupParam() const { return false; }
