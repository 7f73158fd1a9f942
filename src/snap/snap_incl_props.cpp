/*
 * The inherited values are repaired first, then the grid added here.
 */
#include "snap/snap_incl_props.h"

void TSnapInclProps::normalize()
{
    TSnapMetaProps::normalize();
    grid.validate(nullptr);
}
