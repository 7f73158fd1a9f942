/*
 * Trims both names in place, so blanks alone leave an empty name.
 */
#include "snap/snap_meta_props.h"

void TSnapMetaProps::normalize()
{
    id.trim(true, true);
    group.trim(true, true);
}
