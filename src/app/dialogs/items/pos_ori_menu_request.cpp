/*
 * Turns a menu command number into the flags its receiver tests, working out action and target
 * from the number's place in the enumeration, so the order of the kinds is part of the logic.
 */
#include "app/dialogs/items/pos_ori_menu_request.h"

void TPosOriMenuRequest::init(int newKind)
{
    *this = TPosOriMenuRequest();
    kind = newKind;
    if (newKind < pmkResetItem || newKind > pmkLast) return;
    if (newKind == pmkNormalize) {
        normalize = true;
        usesOri = true;
        return;
    }
    // Each target has its three commands in the order reset, copy, paste.
    const int action = (newKind - pmkResetItem) % 3;
    // Kind 8 gives (8 - 1) % 3 = 1, copy, and (8 - 1) / 3 = 2, the item with the orientation.
    reset = action == 0;
    copy = action == 1;
    paste = action == 2;
    switch ((newKind - pmkResetItem) / 3) {
    case 0:
        onPos = usesPos = true;
        break;
    case 1:
        onOri = usesOri = true;
        break;
    case 2:
        onPosOri = usesPos = usesOri = true;
        break;
    case 3:
        onCentre = usesCentre = true;
        break;
    default:
        onCentreOri = usesCentre = usesOri = true;
        break;
    }
}
