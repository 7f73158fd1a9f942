/*
 * Searches the descriptors linearly, then hands a newly made one over to the list.
 */
#include "edit/work_part_list.h"

int TWorkPartList::addUnique(TLDLine* line)
{
    for (const TWorkPart* part : *this) {
        if (part->matchesLine(line)) return -1;
    }
    auto part = std::make_unique<TWorkPart>();
    part->setLine(line);
    return add(std::move(part));
}
