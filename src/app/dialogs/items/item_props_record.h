#pragma once
// TItemPropsRecord: what the property dialogs of the selection's main item
// show and the user edits, as plain values, so that the sessions, which live
// above the dialogs, fill it before the dialog runs and take it back through
// apply. Each dialog uses the fields of its kind.
#include <cstdint>
#include <functional>

#include "base/matrix.h"
#include "base/vec3d.h"
#include "base/wide_string.h"

// Which dialog shows the record.
enum TItemPropsKind : int { ipkReference = 0, ipkMarker = 1, ipkGroup = 2 };

// Whether a centre lies away from the placement's position (by 1e-4 or more
// on an axis), so that it is a centre of its own.
bool isCentreOfItsOwn(const TVec3d& centre, const TMatrix& placement);

struct TItemPropsRecord {
    int kind = ipkReference;       // TItemPropsKind
    TWideString name;              // referenced file, marker name or group name
    unsigned colour = 0;           // reference: the colour code
    bool temporary = false;        // marker: never saved with the file
    uint32_t layerBits = 0;        // group: bit n - 1 for grouping layer n
    bool fixedGroup = false;       // group: a flexible part's end group, whose name and layers stay
    TMatrix placement;             // the main item's absolute placement
    TMatrix grid;                  // the session's editing grid, in which relative values are shown
    int decimals = 6;              // the decimals the placement is shown with
    // The selection's centre (absolute); customCentre tells whether it is a
    // custom one, the user's own origin for moving and rotating it. Only
    // with allowCustomCentre may the user change it.
    TVec3d centre;
    bool customCentre = false;
    bool allowCustomCentre = true;
    // The custom centre to apply: the accepted centre when it is custom and
    // away from the accepted position, else null.
    const TVec3d* customCentreToApply() const;
    // Applies the accepted values as one undo step; a refusal's text keeps
    // the dialog open after the user was shown it, an empty text closes it.
    std::function<TWideString(const TItemPropsRecord&)> apply;
};
