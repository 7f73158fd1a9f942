/*
 * Switches a nested group's centre between two stored values. Both directions go through write,
 * which refuses once the centre change counter differs from the one noted at construction.
 */
#include "edit/group_centre_mutation.h"

#include "base/matrix.h"
#include "edit/group_item.h"
#include "edit/group_manager.h"
#include "edit/item_group.h"

TGroupCentreMutation::TGroupCentreMutation(const TGroupItem* item, const TVec3d& centre)
    : group(item->nested), newCentre(centre), centreStamp(item->nested->centreChangeCounter)
{
    group->getCenterOrMainPos(oldCentre);
    TMatrix placement;
    if (item->path.count > 0 && item->path.getPosOri(placement, nullptr)) {
        // The inverse placement takes the centre from the owner's frame into the nested group's;
        // with an empty path it stays as given.
        placement.invert();
        newCentre.transform(placement);
    }
}

// The manager is asked for the pointer before alive is read, since a deleted group must not be
// touched.
bool TGroupCentreMutation::write(const TVec3d& centre)
{
    // A step may outlive its group: a dissolved group is deleted at the next idle tick.
    const bool live = groupMan && groupMan->listsGroup(group) && group->alive;
    if (!live || group->centreChangeCounter != centreStamp) return false;
    group->setCenterChecked(centre);
    return true;
}

void TGroupCentreMutation::apply() { write(newCentre); }

bool TGroupCentreMutation::undo() { return write(oldCentre); }
