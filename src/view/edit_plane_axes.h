#pragma once
// The axes of the edit planes in grid coordinates: the first is Z for the YZ
// plane and X otherwise, the second Z for the XZ plane and Y otherwise, and
// the normal is the axis the plane leaves out. Vector coordinates are read
// and written by axis index.
#include "base/vec3d.h"
#include "edit/edit_vocabulary.h"

inline int firstAxisOf(int plane) { return plane == epYZ ? 2 : 0; }
inline int secondAxisOf(int plane) { return plane == epXZ ? 2 : 1; }
inline int normalAxisOf(int plane) { return plane == epYZ ? 0 : plane == epXZ ? 1 : 2; }

inline double component(const TVec3d& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

inline void setComponent(TVec3d& v, int axis, double value)
{
    if (axis == 0) v.x = value;
    else if (axis == 1) v.y = value;
    else v.z = value;
}
