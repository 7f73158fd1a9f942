/*
 * Loads the options and link items of the tree's top group and saves its options. optionsIO moves
 * the sort flags and the ignore list in either direction, and readItems makes one group item from
 * each line that is not blank. compareItems reads sortInsens at each call, so the loaded options
 * decide how names compare.
 */
#include "bins/part_bin_sys_root_group.h"

#include "base/ini_key_list.h"
#include "bins/part_bin_group_file.h"
#include "bins/part_bin_group_item.h"
#include "bins/part_bin_vocabulary.h"

TPartBinSysRootGroup::TPartBinSysRootGroup(const TWideString& name) : TPartBinGroup(name, TWideString(), pbgkSysRoot)
{
    caption = TWideString("Bin selection");
}

int TPartBinSysRootGroup::compareItems(TPartBinItem& a, TPartBinItem& b) const
{
    return a.getNameText().compare(b.getNameText(), sortInsens);
}

bool TPartBinSysRootGroup::optionsIO(TPartBinGroupFile& file, bool load, TLogContext*)
{
    TIniKeyList& keys = file.options();
    keys.boolIO(load, TWideString("sorted"), sorted, true);
    keys.boolIO(load, TWideString("sortInsens"), sortInsens, true);
    TWideStringList& lines = file.lines("ignore");
    if (load) {
        // The receiving list is emptied first in both directions, so loading or saving twice does
        // not double the folders.
        ignore.clear();
        ignore.addStrings(lines);
    } else {
        lines.clear();
        lines.addStrings(ignore);
    }
    return true;
}

bool TPartBinSysRootGroup::readItems(TPartBinGroupFile& file, TLogContext*)
{
    const TWideStringList& lines = file.itemLines();
    for (int i = 0; i < lines.count(); i++) {
        TWideString line = lines[i];
        // Trimming comes before the test, so a line of blanks counts as empty and makes no item.
        line.trim();
        if (!line.isEmpty()) appendItem(std::make_unique<TPartBinGroupItem>(this, line));
    }
    return true;
}
