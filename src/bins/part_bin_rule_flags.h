#pragma once
// TPartBinFlagsRule: matches an entry when any of the listed flags holds for
// it (its name lists no folder, or its header says shortcut, alias, physical
// colour, hidden, or it comes from the donors). An empty list matches nothing.
#include "base/grow_array.h"
#include "bins/part_bin_rule.h"

struct TPartBinEntry;

class TPartBinFlagsRule : public TPartBinFilterRule {
public:
    TPartBinFlagsRule();
    void io(bool load, TWideString& text, TLogContext* log) override;
    bool test(const TPartBinRuleCandidate& candidate) const override;

    TGrowArray<int> flags;    // TFilterRuleFlag codes

private:
    static bool holds(int flag, const TPartBinEntry& entry);
};
