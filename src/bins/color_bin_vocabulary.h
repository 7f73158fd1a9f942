#pragma once
// The colour bin's code names: its group kinds, the sort keys of its colour
// groups and the kinds of the entries of a group. Written to the group files
// by name and read back by name.

// The group kinds; kind 0 names no group and is refused where a file gives it.
enum TColorBinGroupKind : int {
    cbgkUnknown = 0,
    cbgkSysRoot = 1,
    cbgkMenu = 2,
    cbgkStatic = 3,
    cbgkFilter = 4,
    cbgkHistory = 5,
    cbgkFavorites = 6,
    cbgkCount = 7
};
extern const char* const colorBinGroupKindNames[cbgkCount];

// What the colours of a colour group are sorted by.
enum TColorBinSortKey : int { cbskNone = 0, cbskNumber = 1, cbskTimeStamp = 2, cbskCount = 3 };
extern const char* const colorBinSortKeyNames[cbskCount];

// The kinds of a group's entries: links to groups (and the back entry of a
// page), and colours.
enum TColorBinItemKind : int { cbikLink = 1, cbikColor = 2 };
