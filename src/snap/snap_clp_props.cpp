/*
 * Runs the base normalization, then replaces an unusable radius or length.
 */
#include "snap/snap_clp_props.h"

void TSnapClpProps::normalize()
{
    TSnapMetaProps::normalize();
    if (!(radius > 0)) radius = 6;
    if (!(length > 0)) length = 4;
}
