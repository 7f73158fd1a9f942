#pragma once
// TPartBinFilterRule: one line of a group's filter rules. Its type says what a
// match does (include, exclude, keep, static), its kind what is tested; negate
// inverts the test. The kinds' classes read and write their parameters (io)
// and test a candidate of their context.
#include "base/wide_string.h"
#include "bins/part_bin_rule_candidate.h"

class TLogContext;

class TPartBinFilterRule {
public:
    explicit TPartBinFilterRule(int kind) : kind(kind) {}
    TPartBinFilterRule(const TPartBinFilterRule&) = delete;
    TPartBinFilterRule& operator=(const TPartBinFilterRule&) = delete;

    // load: reads the parameters from text (a rule line behind its two words);
    // otherwise appends them to text. log takes warnings and may be null.
    virtual void io(bool load, TWideString& text, TLogContext* log);
    // The test of the kind, before negate is applied.
    virtual bool test(const TPartBinRuleCandidate& candidate) const = 0;
    virtual ~TPartBinFilterRule() = default;

    // The test with negate applied.
    bool matches(const TPartBinRuleCandidate& candidate) const { return test(candidate) != negate; }
    // The rule line: type, blank, "!" when negated, kind, blank, parameters.
    TWideString writeLine();

    int kind;                 // TFilterRuleKind
    int type = 0;             // TFilterRuleType
    bool negate = false;
};
