/*
 * Builds a part item, then marks it as a bill-of-materials entry and gives it its piece count.
 */
#include "bins/part_bin_bom_item.h"

#include "library/ldraw_color.h"

TPartBinBomItem::TPartBinBomItem(TPartBinGroup* owner, TLDSubFile* subFile, unsigned code, int pieces)
    : TPartBinPartItem(owner, subFile, isInheritedCode(code) ? partBinNoColorCode : code,
                       pbsiNone, 0)
{
    itemKind = pbikBom;
    count = pieces;
}
