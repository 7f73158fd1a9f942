#include "edit/edit_grid.h"

TVec3d TEditGrid::world2LocalPos(const TVec3d& pos) const
{
    TMatrix inverse;
    inverse.setOri(ori);
    inverse.invertOri();
    TVec3d local = pos - origin;
    local.rotate(inverse);
    return local;
}

TVec3d TEditGrid::local2WorldPos(const TVec3d& pos) const
{
    TVec3d world = pos;
    world.rotate(ori);
    return world + origin;
}
