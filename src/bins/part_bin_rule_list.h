#pragma once
// TPartBinRuleList: the ordered filter rules of one group, all of one context,
// and the decision they make together. The list owns its rules. A usage list
// also knows the group its rules report to.
#include <vector>

#include "base/owning_array.h"
#include "bins/part_bin_rule.h"

class TPartBinCategoryRule;
class TPartBinUsageOwner;
class TWideStringList;

class TPartBinRuleList {
public:
    // context: TFilterRuleContext; owner: the overview group of a usage list.
    explicit TPartBinRuleList(int context, TPartBinUsageOwner* owner = nullptr);
    TPartBinRuleList(const TPartBinRuleList&) = delete;
    TPartBinRuleList& operator=(const TPartBinRuleList&) = delete;
    ~TPartBinRuleList();

    // Whether the rules accept the candidate: the first include that matches
    // includes it, an exclude that matches rejects it at once, a keep that
    // matches once it is included and a static that matches accept it at
    // once; what is left is the include. An empty list accepts nothing.
    bool evaluate(const TPartBinRuleCandidate& candidate) const;
    // The include rules of a part list when nothing but them can accept an
    // entry: each is a category rule, none negated, and no static rule
    // stands beside them. Then only entries of a category one of them names
    // can pass. Empty when any entry might.
    std::vector<const TPartBinCategoryRule*> onlyCategoryIncludes() const;
    // Reads a rule line (consuming the text) and appends its rule; null when
    // the line is refused: its type or kind is unknown or the kind is not one
    // of the context. Warnings go to log; a null log means the root context
    // for part rules and no warnings for the other contexts.
    TPartBinFilterRule* parseLine(TWideString& line, TLogContext* log);
    // Replaces the rules by those of the lines (a group's "rules" lines),
    // reading each as parseLine does.
    void readLines(const TWideStringList& lines, TLogContext* log);
    // Appends one line per rule to out.
    void writeLines(TWideStringList& out) const;
    // After the rules of an overview group were read: warns when the group
    // shows colours or counts while a rule takes parts of more than the
    // current session (all, or current over the whole file), for which there
    // are no counts. Nothing without a log.
    void warnOfUncountedRules(bool countsUses, TLogContext* log) const;

    int count() const { return rules.count; }
    TPartBinFilterRule* operator[](int index) const { return rules[index]; }
    void clear() { rules.clear(); }

    int context;
    TPartBinUsageOwner* owner;    // not owned
    TOwningArray<TPartBinFilterRule> rules;

private:
    // The rule of the kind for the list's context with its initial parameters.
    std::unique_ptr<TPartBinFilterRule> createRule(int kind) const;
};
