#pragma once
// TPartBinSesKindRule: matches used sub-files by the kind of document their
// editing session edits them as (model, part, data, path, spring); a rule
// that names no kind matches the sub-files no session edits.
#include "bins/part_bin_rule_usage.h"
#include "ldraw/documents/ld_sub_file.h"

class TPartBinSesKindRule : public TPartBinUsageRule {
public:
    explicit TPartBinSesKindRule(TPartBinUsageOwner* owner);
    void io(bool load, TWideString& text, TLogContext* log) override;
    bool test(const TPartBinRuleCandidate& candidate) const override;

    int documentKind = slNone;     // TLDSubFileLevel
};
