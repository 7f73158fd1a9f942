#pragma once
// TSnapMetaProps: the values of a snap meta that its properties dialog edits,
// handed out by the line (createProps) and written back by it (applyProps).
// Every kind carries its identifier and group name (SNAP_CLEAR only the
// identifier, SNAP_INCL neither); the records of the kinds add their values.
#include "base/wide_string.h"

class TSnapMetaProps {
public:
    virtual ~TSnapMetaProps() = default;

    // Makes the values valid before they are applied: the names lose the
    // blanks around them.
    virtual void normalize();
    // The meta kind the record was made for (34 to 40); 0 when not known.
    virtual int getMetaKind() const { return metaKind; }

    int metaKind = 0;
    TWideString id;      // empty: no identifier
    TWideString group;   // empty: no group
};
