#pragma once
// TPartBinBomItemKindRule: matches used parts (parts and generated flexible
// parts) or used sub-models (anything else that is not missing), as a bill of
// materials tells them apart. A rule that names no kind matches nothing.
#include "bins/part_bin_rule_usage.h"
#include "bins/part_bin_rule_vocabulary.h"

class TPartBinBomItemKindRule : public TPartBinUsageRule {
public:
    explicit TPartBinBomItemKindRule(TPartBinUsageOwner* owner);
    void io(bool load, TWideString& text, TLogContext* log) override;
    bool test(const TPartBinRuleCandidate& candidate) const override;

    int itemKind = frbNoItemKind;   // TFilterRuleBomItemKind
};
