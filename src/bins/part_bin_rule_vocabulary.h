#pragma once
// The code names of the part bin's filter rules, as rule lines spell them:
// each table is indexed by its enumeration and read back ignoring case (A-Z).
// Where the first entry is empty, index 0 stands for "none" and a line naming
// nothing valid is refused.

// The first word of a rule line: what a match does to the candidate.
enum TFilterRuleType : int { frtNone = 0, frtInclude = 1, frtExclude = 2, frtKeep = 3, frtStatic = 4 };
constexpr int filterRuleTypeCount = 5;
extern const char* const filterRuleTypeNames[filterRuleTypeCount];

// The second word: what the rule tests.
enum TFilterRuleKind : int {
    frkNone = 0,
    frkAll = 1,
    frkPartName = 2,
    frkCategory = 3,
    frkDescription = 4,
    frkKeyword = 5,
    frkLocKind = 6,
    frkLibName = 7,
    frkFlags = 8,
    frkBomItemKind = 9,
    frkSesKind = 10,
    frkCurrent = 11
};
constexpr int filterRuleKindCount = 12;
extern const char* const filterRuleKindNames[filterRuleKindCount];

// What a rule list tests: inventory entries, category names or the parts
// used in the editing sessions. Each context allows its own kinds.
enum TFilterRuleContext : int { frcPart = 0, frcCategory = 1, frcUsage = 2 };
bool isRuleKindAllowed(int context, int kind);

// Location kinds of the locKind rule.
enum TFilterRuleLocKind : int { frlNone = 0, frlOffLib = 1, frlUnOffLib = 2, frlUser = 3, frlLib = 4 };
constexpr int filterRuleLocKindCount = 5;
extern const char* const filterRuleLocKindNames[filterRuleLocKindCount];

// Flags of the flags rule.
enum TFilterRuleFlag : int {
    frfNone = 0,
    frfDirInRef = 1,
    frfShortCut = 2,
    frfAlias = 3,
    frfColor = 4,
    frfHidden = 5,
    frfDonor = 6
};
constexpr int filterRuleFlagCount = 7;
extern const char* const filterRuleFlagNames[filterRuleFlagCount];

// Item kinds of the bomItemKind rule; a rule that names none holds
// frbNoItemKind and matches nothing.
enum TFilterRuleBomItemKind : int { frbPart = 0, frbModel = 1, frbNoItemKind = 2 };
constexpr int filterRuleBomItemKindCount = 2;
extern const char* const filterRuleBomItemKindNames[filterRuleBomItemKindCount];

// Where the current rule takes the used parts from, and how deep.
enum TFilterRuleArea : int { fraFile = 0, fraSession = 1, fraStep = 2 };
constexpr int filterRuleAreaCount = 3;
extern const char* const filterRuleAreaNames[filterRuleAreaCount];
enum TFilterRuleScope : int { frsTop = 0, frsFullTree = 1, frsBomTree = 2 };
constexpr int filterRuleScopeCount = 3;
extern const char* const filterRuleScopeNames[filterRuleScopeCount];
