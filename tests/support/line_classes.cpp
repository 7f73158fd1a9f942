#include "support/line_classes.h"

#include "app/props_dlg_registration.h"
#include "edit/group_meta_registration.h"
#include "flex/flex_meta_registration.h"
#include "render/library_renderer.h"
#include "snap/snap_meta_registration.h"

namespace vornik::test {

void registerLineClasses()
{
    registerSnapMetas();
    registerFlexMetas();
    registerGroupMetas();
    registerPropsDlgs();
    TLibraryRenderer::install();
}

}  // namespace vornik::test
