#pragma once
// TColorBinSysRootGroup: the top of the colour bin's tree, listing the bins
// (the sub-folders of the colour bin folder that hold a "root.cbg").
#include "base/wide_string_list.h"
#include "bins/color_bin_menu_group.h"

class TColorBinSysRootGroup : public TColorBinMenuGroup {
public:
    explicit TColorBinSysRootGroup(const TWideString& name);

    // "sorted", "sortInsens", then the line group "ignore".
    bool optionsIO(TColorBinGroupFile& file, bool load, TLogContext* log) override;
    // One bin entry per line; the bins are matched with the folders later.
    bool readItems(TColorBinGroupFile& file, TLogContext* log) override;

    // Sorts the bins by folder name, as sorted and sortInsens say.
    void sortBins();

    TWideStringList ignore;    // folder names that are no bins (exact case)
    bool sorted = true;
    bool sortInsens = true;
};
