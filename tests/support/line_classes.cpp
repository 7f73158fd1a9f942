#include "support/line_classes.h"

#include "app/props_dlg_registration.h"
#include "app/shell_render_host.h"
#include "edit/group_meta_registration.h"
#include "flex/flex_content_registration.h"
#include "flex/flex_meta_registration.h"
#include "render/gl_box_painter.h"
#include "snap/snap_meta_registration.h"

namespace vornik::test {

void registerLineClasses()
{
    registerSnapMetas();
    registerFlexMetas();
    registerFlexContentHandlers();
    registerGroupMetas();
    registerPropsDlgs();
    installShellRenderHost();
    TGLBoxPainter::installForProcess();
}

}  // namespace vornik::test
