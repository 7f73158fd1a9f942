#pragma once
// TPartBinSysRootGroup: the top of the part bin tree; its link items stand
// for the bins, the sub-folders of the part bin folder with a "root" group.
#include "base/wide_string_list.h"
#include "bins/part_bin_group.h"

class TPartBinSysRootGroup : public TPartBinGroup {
public:
    explicit TPartBinSysRootGroup(const TWideString& name);

    bool isSorted() const override { return sorted; }
    int compareItems(TPartBinItem& a, TPartBinItem& b) const override;
    bool optionsIO(TPartBinGroupFile& file, bool load, TLogContext* log) override;
    bool readItems(TPartBinGroupFile& file, TLogContext* log) override;

    TWideStringList ignore;   // bin folders that are not offered
    bool sorted = true;
    bool sortInsens = true;
};
