#pragma once
// TPartBinSearchCellList: the level of a search group. The group holds every
// part and template of the library, which is no list to browse: its cells
// show only once the level's filter text is typed, and then those it finds.
#include "bins/part_bin_cell_list.h"

class TPartBinSearchCellList : public TPartBinCellList {
public:
    using TPartBinCellList::TPartBinCellList;

    bool defaultVisible() const override { return false; }
};
