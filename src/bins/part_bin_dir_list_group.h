#pragma once
// TPartBinDirListGroup: links to the group files of a folder beside its own
// file, except the names it excludes; brought up to date on the GUI thread
// when the folder or its own file changed.
#include <cstdint>

#include "base/wide_string_list.h"
#include "bins/part_bin_basic_group.h"

class TPartBinDirListGroup : public TPartBinBasicGroup {
public:
    TPartBinDirListGroup(const TWideString& name, const TWideString& binName);

    bool optionsIO(TPartBinGroupFile& file, bool load, TLogContext* log) override;
    bool resortsLoadedItems() const override { return false; }
    bool isOutdated(int64_t timeStamp) override;
    void update() override;
    // The listed folder: the folder of the group's file and listGroupsIn;
    // empty when listGroupsIn is.
    TWideString listedFolder() const;

    TWideString listGroupsIn;   // relative to the folder of the group's file, with a trailing "/"
    TWideStringList exclude;    // names that are not listed (relative, without ".pbg")
};
