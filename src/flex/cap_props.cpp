/*
 * Compares the editable cap values exactly, field by field; a field added to either class must
 * join its comparison to be noticed.
 */
#include "flex/cap_props.h"

bool TPathCapProps::differs(const TPathCapProps& other) const
{
    return group != other.group || extraLen.unit != other.extraLen.unit || extraLen.value != other.extraLen.value ||
           inlineRef != other.inlineRef;
}

bool TSpringCapProps::differs(const TSpringCapProps& other) const
{
    return group != other.group || inlineRef != other.inlineRef;
}
