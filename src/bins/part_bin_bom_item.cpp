#include "bins/part_bin_bom_item.h"

namespace {

// 16 and 24 differ only in bit 3.
constexpr unsigned inheritedColorBit = 8;

}  // namespace

TPartBinBomItem::TPartBinBomItem(TPartBinGroup* owner, TLDSubFile* subFile, unsigned code, int pieces)
    : TPartBinPartItem(owner, subFile, (code & ~inheritedColorBit) == partBinNoColorCode ? partBinNoColorCode : code,
                       pbsiNone, 0)
{
    itemKind = pbikBom;
    count = pieces;
}
