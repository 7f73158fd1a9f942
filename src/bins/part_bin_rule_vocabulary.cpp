/*
 * Holds the words of the rule lines and decides which rule kinds a context admits. A word's
 * position in its table is its enumeration value, so reordering a table alone would change what
 * existing rule lines mean.
 */
#include "bins/part_bin_rule_vocabulary.h"

const char* const filterRuleTypeNames[filterRuleTypeCount] = {"", "include", "exclude", "keep", "static"};

const char* const filterRuleKindNames[filterRuleKindCount] = {
    "", "all", "partName", "category", "description", "keyword", "locKind", "libName", "flags",
    "bomItemKind", "sesKind", "current"};

bool isRuleKindAllowed(int context, int kind)
{
    switch (context) {
    case frcPart:
        // The ranges rest on the order of the enumeration: parts admit 1 to 8, usage admits 1 and
        // 9 to 11. frkNone, 0, is refused in each context.
        return kind >= frkAll && kind <= frkFlags;
    case frcCategory:
        return kind == frkAll || kind == frkCategory;
    case frcUsage:
        return kind == frkAll || (kind >= frkBomItemKind && kind <= frkCurrent);
    default:
        return false;
    }
}

const char* const filterRuleLocKindNames[filterRuleLocKindCount] = {"", "offLib", "unOffLib", "user", "lib"};

const char* const filterRuleFlagNames[filterRuleFlagCount] = {"",      "dirInRef", "shortCut", "alias",
                                                              "color", "hidden",   "donor"};

// There is no empty name here: part is 0, model is 1, and the value for none, 2, lies past the
// end.
const char* const filterRuleBomItemKindNames[filterRuleBomItemKindCount] = {"part", "model"};

const char* const filterRuleAreaNames[filterRuleAreaCount] = {"file", "session", "step"};

const char* const filterRuleScopeNames[filterRuleScopeCount] = {"top", "fullTree", "bomTree"};
