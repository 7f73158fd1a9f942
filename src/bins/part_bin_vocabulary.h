#pragma once
// The part bin's enumerations and the code names they are stored under in
// group files and settings: each table is indexed by the value. A reader
// looks a text up with TWideString::indexIn and its own default. The filter
// rules keep their own tables (part_bin_rule_vocabulary.h), the display
// filter, which the environment keeps too, its own below the bins
// (app/part_bin_display_filter.h, app/part_bin_display_filter_overrides.h).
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
// The inventory a part item or a filter group draws from ("sourceInv").
enum TPartBinSourceInv : int { pbsiParts = 0, pbsiTemplates, pbsiCount, pbsiNone = pbsiCount };

extern const char* const partBinGroupKindNames[pbgkCount];
extern const char* const partBinSortKeyNames[pbskCount];
extern const char* const partBinSourceInvNames[pbsiCount];
