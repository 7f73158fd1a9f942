#include "render/alt_ren_obj.h"

TAltRenObj::TAltRenObj(int kind) : kind(kind)
{
    box.addPoint(TVec3d(-halfSize, -halfSize, -halfSize));
    box.addPoint(TVec3d(halfSize, halfSize, halfSize));
}
