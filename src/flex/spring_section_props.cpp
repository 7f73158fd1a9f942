/*
 * Replaces unusable section values by their defaults; a proportion of 0 is kept.
 */
#include "flex/spring_section_props.h"

void TSpringSectionProps::fixValues()
{
    if (windingCnt <= 0) windingCnt = defaultWindings;
    if (proportion < 0) proportion = defaultProportion;
}
