#pragma once
// TSnapInclProps: the edited values of a SNAP_INCL meta: the included file's
// name and the grid its snap metas repeat on.
#include "snap/snap_grid.h"
#include "snap/snap_meta_props.h"

class TSnapInclProps : public TSnapMetaProps {
public:
    // Repairs the grid.
    void normalize() override;

    TWideString ref;
    TSnapGrid grid;
};
