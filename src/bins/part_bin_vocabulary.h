#pragma once
// The part bin's enumerations and the code names they are stored under in
// group files and settings: each table is indexed by the value. A reader
// looks a text up with TWideString::indexIn and its own default. The filter
// rules keep their own tables (part_bin_rule_vocabulary.h).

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
// Display filter override values.
enum TPartBinOverride : int { pboNone = 0, pboForceFalse, pboForceTrue, pboCount };
// The inventory a part item or a filter group draws from ("sourceInv").
enum TPartBinSourceInv : int { pbsiParts = 0, pbsiTemplates, pbsiCount, pbsiNone = pbsiCount };

extern const char* const partBinFilterMatchNames[pbfmCount];
extern const char* const partBinFilterSourceNames[pbfsCount];
extern const char* const partBinGroupKindNames[pbgkCount];
extern const char* const partBinSortKeyNames[pbskCount];
extern const char* const partBinOverrideNames[pboCount];
extern const char* const partBinSourceInvNames[pbsiCount];
