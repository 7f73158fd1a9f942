#pragma once
// TSnapScalableProps: the properties record of the snap shapes that a scaled
// or mirrored reference may place; each kind's record adds its own values.
#include "snap/snap_kinds.h"
#include "snap/snap_meta_props.h"

class TSnapScalableProps : public TSnapMetaProps {
public:
    int scaleKind = sskNone;   // TSnapScaleKind
    int mirrorKind = smkCor;   // TSnapMirrorKind
};
