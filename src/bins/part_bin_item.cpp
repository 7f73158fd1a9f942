/*
 * Supplies the defaults for items that store no keys, hold no sub-file and have no colour.
 */
#include "bins/part_bin_item.h"

#include "bins/part_bin_use_rec.h"

void TPartBinItem::itemIO(TIniKeyList&, bool) {}

void TPartBinItem::dropSubFiles(const TGrowArray<TLDFile*>&, int&) {}

void TPartBinItem::subFileChanged(TLDSubFile*) {}

unsigned TPartBinItem::getColorCode() const { return partBinNoColorCode; }

// Returns -1, 0 or 1. The codes are unsigned, so they are compared and not subtracted, as a
// difference could wrap round.
int TPartBinItem::compareColor(const TPartBinItem& other) const
{
    const unsigned own = getColorCode();
    const unsigned theirs = other.isPartItem() ? other.getColorCode() : 0;
    return own < theirs ? -1 : (own > theirs ? 1 : 0);
}

void TPartBinItem::getExportRow(int& count, unsigned& colorCode, TWideString& outName, TWideString& description)
{
    count = 1;
    colorCode = partBinNoColorCode;
    outName = getNameText();
    description = TWideString();
}
