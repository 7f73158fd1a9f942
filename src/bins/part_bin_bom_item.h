#pragma once
// TPartBinBomItem: one bill-of-materials entry of the current model, a part
// in a colour with its count; made by overview groups from the sub-file the
// model uses (which closing files drop like every part item's).
#include "bins/part_bin_part_item.h"

class TPartBinBomItem : public TPartBinPartItem {
public:
    // The two inherited colour codes (16 and 24) give no colour.
    TPartBinBomItem(TPartBinGroup* owner, TLDSubFile* subFile, unsigned colorCode, int count);
};
