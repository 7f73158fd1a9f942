#include "library/ldraw_color_ref.h"

#include "library/ld_library_manager.h"

void TLDrawColorRef::resolve()
{
    if (code == 16 || code == 24 || !libMan) {
        color = nullptr;
        return;
    }
    color = libMan->getColor(code, true);
}
