#pragma once
// The end of a flexible part a placed meta belongs to, as its "group" key
// names it, and the precision its placement is written with.

// Unknown marks a group that could not be read.
enum TFlexEndGroup : int { fegStart = 0, fegEnd = 1, fegUnknown = 2 };

inline constexpr const char* flexEndGroupNames[] = {"start", "end"};
inline constexpr int flexEndGroupCount = 2;
inline constexpr int flexPosOriDecimals = 3;
