#include "support/line_classes.h"

#include "app/props_dlg_registration.h"
#include "app/shell_render_host.h"
#include "edit/group_meta_registration.h"
#include "flex/flex_meta_registration.h"
#include "snap/snap_meta_registration.h"

namespace vornik::test {

void registerLineClasses()
{
    registerSnapMetas();
    registerFlexMetas();
    registerGroupMetas();
    registerPropsDlgs();
    installShellRenderHost();
}

}  // namespace vornik::test
