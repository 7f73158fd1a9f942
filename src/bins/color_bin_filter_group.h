#pragma once
// TColorBinFilterGroup: a colour bin group that lists the colours of the
// library's colour table that its rules select. The list is computed, never
// stored; the rules stay as the file gives them.
#include <vector>

#include "bins/color_bin_color_group.h"
#include "bins/color_bin_filter_rule.h"

class TColorBinFilterGroup : public TColorBinColorGroup {
public:
    TColorBinFilterGroup(const TWideString& name, TColorBinNamedLinkItem* bin);

    // The sort options, then the line group "filter" (unreadable lines are dropped).
    bool optionsIO(TColorBinGroupFile& file, bool load, TLogContext* log) override;
    // Stale "items" lines are not read: resolving their codes would add
    // records to the library's colour table that no LDConfig defines.
    bool loadsItems() const override { return false; }
    bool savesItems() const override { return false; }
    // Lists every colour that an include rule matches and no exclude rule does.
    void updateContent() override;

    // Whether the rules select the colour.
    bool selects(const TLDrawColor& color) const;

    std::vector<TColorBinFilterRule> rules;
};
