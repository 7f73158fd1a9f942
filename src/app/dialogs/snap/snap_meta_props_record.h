#pragma once
// TSnapMetaPropsRecord: what the snap meta property dialogs show and the user
// edits, as plain values. The snap metas live in a layer above the dialogs:
// the session fills the record from the meta's properties record before the
// dialog runs and takes the accepted values back through apply. Each kind's
// dialog uses the fields of its kind.
#include <functional>

#include "app/dialogs/items/item_props_record.h"
#include "base/wide_string.h"

// Which dialog shows the record: one per snap meta kind.
enum TSnapDlgKind : int { snapDlgCyl = 0, snapDlgClp, snapDlgFgr, snapDlgGen, snapDlgIncl, snapDlgClear, snapDlgCount };

// An enumerated value and the display names of its values, in value order.
struct TSnapEnumField {
    int value = 0;
    const char* const* names = nullptr;
    int count = 0;
};

// The repetition of a SNAP_CYL or SNAP_INCL per axis X, Y, Z.
struct TSnapGridFields {
    int count[3] = {1, 1, 1};
    double step[3] = {0, 0, 0};
    bool centred[3] = {false, false, false};
};

struct TSnapMetaPropsRecord {
    int kind = snapDlgCyl;       // TSnapDlgKind
    TWideString id;
    TWideString group;
    TSnapEnumField scale;
    TSnapEnumField mirror;
    TSnapEnumField gender;   // SNAP_FGR: the gender of the first finger
    TSnapEnumField caps;
    TSnapEnumField bounding;
    TSnapEnumField match;
    TSnapEnumField placement;
    TWideString secs;        // SNAP_CYL sections
    TWideString seq;         // SNAP_FGR finger widths
    TWideString sizes;       // SNAP_GEN bounding numbers
    TWideString ref;         // SNAP_INCL file name
    bool center = false;
    bool slide = false;
    double radius = 0;
    double length = 0;
    TSnapGridFields grid;
    // The placement panel's values (not shown for SNAP_CLEAR).
    TItemPropsRecord item;
    // SNAP_INCL: whether the name may be used; the refusal's text when not.
    std::function<bool(const TWideString& name, TWideString& message)> checkReference;
    // Applies the accepted values as one undo step.
    std::function<void(const TSnapMetaPropsRecord&)> apply;
};
