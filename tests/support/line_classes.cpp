#include "support/line_classes.h"

#include "edit/group_meta_registration.h"
#include "snap/snap_meta_registration.h"

namespace vornik::test {

void registerLineClasses()
{
    registerSnapMetas();
    registerGroupMetas();
}

}  // namespace vornik::test
