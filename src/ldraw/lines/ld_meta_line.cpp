/*
 * Gives meta lines their defaults: line type ltMeta, header lines everywhere, no render data.
 */
#include "ldraw/lines/ld_meta_line.h"

TLDMetaLine::TLDMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int metaId)
    : TLDLine(file, text, ltMeta, subFile), metaId(metaId)
{
}

bool TLDMetaLine::isHeaderLine(int, int, bool) const { return true; }

void TLDMetaLine::freeRenderData() {}
