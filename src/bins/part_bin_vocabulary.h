#pragma once
// The part bin's enumerations and the code names they are stored under in
// group files, rule lines and settings: each table is indexed by the value.
// A reader looks a text up with TWideString::indexIn and its own default.

// Match modes of a display filter ("kind").
enum TPartBinFilterMatch : int { pbfmOr = 0, pbfmAnd, pbfmPartial, pbfmExact, pbfmCount };
// Text sources of a display filter ("srcKind").
enum TPartBinFilterSource : int { pbfsName = 0, pbfsDescription, pbfsNameOrDescription, pbfsCount };
// Group kinds ("kind" of a group file's options); 0 is an unknown kind.
enum TPartBinGroupKind : int {
    pbgkUnknown = 0,
    pbgkSysRoot,
    pbgkBasic,
    pbgkFilter,
    pbgkDirList,
    pbgkCatList,
    pbgkFavorites,
    pbgkHistory,
    pbgkOverview,
    pbgkTools,
    pbgkSearch,
    pbgkCount
};
// Sort keys of a group ("sortOn").
enum TPartBinSortKey : int { pbskNone = 0, pbskName, pbskDescription, pbskId, pbskTimeStamp, pbskCount };
// Filter rule types (first word of a rule line); 0 is none.
enum TPartBinRuleType : int { pbrtNone = 0, pbrtInclude, pbrtExclude, pbrtKeep, pbrtStatic, pbrtCount };
// Filter rule kinds; 0 is none.
enum TPartBinRuleKind : int {
    pbrkNone = 0,
    pbrkAll,
    pbrkPartName,
    pbrkCategory,
    pbrkDescription,
    pbrkKeyword,
    pbrkLocKind,
    pbrkLibName,
    pbrkFlags,
    pbrkBomItemKind,
    pbrkSesKind,
    pbrkCurrent,
    pbrkCount
};
// Location kinds of the "locKind" rule; 0 is none.
enum TPartBinRuleLocKind : int { pbrlNone = 0, pbrlOffLib, pbrlUnOffLib, pbrlUser, pbrlLib, pbrlCount };
// Flags of the "flags" rule; 0 is none.
enum TPartBinRuleFlag : int {
    pbrfNone = 0,
    pbrfDirInRef,
    pbrfShortCut,
    pbrfAlias,
    pbrfColor,
    pbrfHidden,
    pbrfDonor,
    pbrfCount
};
// Item kinds of the "bomItemKind" rule.
enum TPartBinBomItemKind : int { pbbkPart = 0, pbbkModel, pbbkCount };
// Areas and scopes of the "current" rule.
enum TPartBinCurrentArea : int { pbcaFile = 0, pbcaSession, pbcaStep, pbcaCount };
enum TPartBinCurrentScope : int { pbcsTop = 0, pbcsFullTree, pbcsBomTree, pbcsCount };
// Display filter override values.
enum TPartBinOverride : int { pboNone = 0, pboForceFalse, pboForceTrue, pboCount };
// The inventory a part item or a filter group draws from ("sourceInv").
enum TPartBinSourceInv : int { pbsiParts = 0, pbsiTemplates, pbsiCount, pbsiNone = pbsiCount };

extern const char* const partBinFilterMatchNames[pbfmCount];
extern const char* const partBinFilterSourceNames[pbfsCount];
extern const char* const partBinGroupKindNames[pbgkCount];
extern const char* const partBinSortKeyNames[pbskCount];
extern const char* const partBinRuleTypeNames[pbrtCount];
extern const char* const partBinRuleKindNames[pbrkCount];
extern const char* const partBinRuleLocKindNames[pbrlCount];
extern const char* const partBinRuleFlagNames[pbrfCount];
extern const char* const partBinBomItemKindNames[pbbkCount];
extern const char* const partBinCurrentAreaNames[pbcaCount];
extern const char* const partBinCurrentScopeNames[pbcsCount];
extern const char* const partBinOverrideNames[pboCount];
extern const char* const partBinSourceInvNames[pbsiCount];
