#pragma once
// TPartBinCurrentRule: matches the parts used in the current session: in its
// whole file, its sub-file or its current step (area), counting the sub-file's
// own references, its whole tree, or the tree as the bill of materials counts
// it (scope). When the owning group shows colours or counts, the rule reads
// counted uses, matches (sub-file, colour) pairs and leaves the use count in
// count; there is no counted list of a whole file, so such a rule matches
// nothing.
#include "bins/part_bin_rule_usage.h"
#include "bins/part_bin_rule_vocabulary.h"

class TPartBinCurrentRule : public TPartBinUsageRule {
public:
    explicit TPartBinCurrentRule(TPartBinUsageOwner* owner);
    void io(bool load, TWideString& text, TLogContext* log) override;
    bool test(const TPartBinRuleCandidate& candidate) const override;

    int area = fraFile;       // TFilterRuleArea
    int scope = frsTop;       // TFilterRuleScope

private:
    // The source's change count when counted was last chosen; -1 before.
    mutable int seenChangeCount = -1;
    mutable bool counted = false;
};
