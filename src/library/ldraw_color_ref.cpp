/*
 * Points a reference at the manager's shared record for its number, replacing any earlier pointer.
 */
#include "library/ldraw_color_ref.h"

#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"

void TLDrawColorRef::resolve()
{
    if (isInheritedCode(code) || !libMan) {
        color = nullptr;
        return;
    }
    color = libMan->getColor(code, true);
}
