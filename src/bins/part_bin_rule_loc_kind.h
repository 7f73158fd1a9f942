#pragma once
// TPartBinLocKindRule: matches entries by the kind of library location they
// come from: the official library, the unofficial one, the user's sources or
// any library location (donors included).
#include "bins/part_bin_rule.h"

class TPartBinLocKindRule : public TPartBinFilterRule {
public:
    TPartBinLocKindRule();
    void io(bool load, TWideString& text, TLogContext* log) override;
    bool test(const TPartBinRuleCandidate& candidate) const override;

    int locationKind = 0;     // TFilterRuleLocKind
};
