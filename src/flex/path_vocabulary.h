#pragma once
// The enumerations of the path metas, each with the code names written to
// files and the names shown in dialogs, indexed by the enum value. Readers
// match the code names exactly, case included.

// The two names of one enumeration.
struct TPathNameTable {
    const char* const* codeNames;
    const char* const* displayNames;
    int count;

    // The code name or the display name of the value; empty for a value
    // outside the table.
    const char* codeName(int value) const;
    const char* displayName(int value) const;
};

// PATH_POINT "type" (TPathPointType).
extern const TPathNameTable pathPointTypeNames;
// PATH_POINT "cirDir" (TPathCircleDir).
extern const TPathNameTable pathCircleDirNames;
// PATH_CAP and PATH_ANCHOR "group" (TFlexEndGroup).
extern const TPathNameTable pathEndGroupNames;
// PATH_SKIN "donPlace" (TSkinPlacement).
extern const TPathNameTable pathSkinPlacementNames;
// PATH_SKIN "segsEdgeDelKind" (TSkinEdgeDelete).
extern const TPathNameTable pathSkinEdgeDeleteNames;
// PATH_SKIN "donCen" (TSkinDonorCentre).
extern const TPathNameTable pathSkinCentreNames;
// PATH_SKIN "donFinScale" (TSkinFinalScale).
extern const TPathNameTable pathSkinFinalScaleNames;
// Path CONTENT "displayKind" (TPathDisplayKind).
extern const TPathNameTable pathDisplayKindNames;
