#pragma once
// TSnapInfoCopy: one snap info item of a sub-file as plain values, for
// readers below the snapping layer that owns the items (scripts): its ID and
// group names, kind, gender, placement and sizes in LDraw units.
#include "base/matrix.h"
#include "base/wide_string.h"

// The kinds and genders a copy holds; an empty copy has neither.
enum TSnapCopyKind : int { sckCyl = 0, sckClp = 1, sckSph = 2, sckFgr = 3, sckGen = 4, sckNone = 5 };
enum TSnapCopyGender : int { scgNone = -1, scgFemale = 0, scgMale = 1 };

// The sizes, by index.
enum TSnapCopySize : int {
    scsLength = 0, scsYOffset = 1, scsMinRadius = 2, scsMaxRadius = 3, scsRadius = 4, snapCopySizeCount = 5
};

struct TSnapInfoCopy {
    TWideString id;
    TWideString group;
    int kind = sckNone;       // TSnapCopyKind
    int gender = scgNone;     // TSnapCopyGender
    TMatrix placement;
    double sizes[snapCopySizeCount] = {};
};
