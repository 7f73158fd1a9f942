/*
 * Finds a group definition by local or global id with a linear scan; among duplicates the first
 * one wins.
 */
#include "edit/group_def_list.h"

#include "edit/vnk_group_def_meta_line.h"

int TGroupDefList::indexOfLid(int localId) const
{
    for (int i = 0; i < count; i++) {
        if (items[i]->localId == localId) return i;
    }
    return -1;
}

int TGroupDefList::indexOfGid(uint64_t globalId) const
{
    for (int i = 0; i < count; i++) {
        if (items[i]->globalId == globalId) return i;
    }
    return -1;
}
