#pragma once
// TPartBinCatListGroup: one filter group per category of an inventory that
// its rules select, linked from its own items. The generated groups are
// ordinary filter groups with files of their own, filled by the background
// synchronisation; the list itself is brought up to date on the GUI thread
// when the inventory or its file changed.
#include <cstdint>
#include <memory>

#include "base/wide_string_list.h"
#include "bins/part_bin_basic_group.h"

class TPartBinRuleList;

// The group name of a category: its camel-case form ("Technic Beam" gives
// "technicBeam"), "_" when nothing is left, every "." made "_".
TWideString categoryGroupName(const TWideString& category);

class TPartBinCatListGroup : public TPartBinBasicGroup {
public:
    TPartBinCatListGroup(const TWideString& name, const TWideString& binName);
    ~TPartBinCatListGroup() override;

    bool optionsIO(TPartBinGroupFile& file, bool load, TLogContext* log) override;
    bool readItems(TPartBinGroupFile& file, TLogContext* log) override;
    bool resortsLoadedItems() const override { return false; }
    bool isOutdated(int64_t timeStamp) override;
    void update() override;
    // Makes the links and the generated groups match the inventory's categories.
    void updateCatGroups();

    TWideString storeGroupsIn;   // folder of the generated groups, relative to the bin
    int sourceInv = 0;
    int catSortOn = 0;
    bool catSortDesc = false;
    bool catSortCaseInSens = true;
    TWideStringList basicCatRules;   // rule lines every generated group gets
    std::unique_ptr<TPartBinRuleList> rules;   // selects the categories
};
