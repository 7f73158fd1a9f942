/*
 * Compares two records field by field, stopping at the first difference.
 */
#include "flex/path_length_props.h"

bool TPathLengthProps::equals(const TPathLengthProps& other) const
{
    return lenTarget == other.lenTarget && lenMargin == other.lenMargin && partName == other.partName &&
           partDescr == other.partDescr;
}
