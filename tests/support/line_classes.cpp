#include "support/line_classes.h"

#include "app/dialogs/items/props_dlg_registration.h"
#include "app/shell/ld_library_action_list.h"
#include "app/shell/library_texture_maker.h"
#include "app/shell/shell_render_host.h"
#include "edit/editor_line_hooks.h"
#include "edit/group_meta_registration.h"
#include "flex/flex_content_registration.h"
#include "flex/flex_meta_registration.h"
#include "render/gl_box_painter.h"
#include "render/gl_mesh_buffer_store.h"
#include "render/library_renderer.h"
#include "snap/snap_meta_registration.h"
#include "view/gl_marker_drawer.h"
#include "view/view_editor_views.h"

namespace vornik::test {

void registerLineClasses()
{
    registerSnapMetas();
    registerFlexMetas();
    registerFlexContentHandlers();
    registerGroupMetas();
    registerEditorLineHooks();
    registerGLMarkerDrawer();
    registerPropsDlgs();
    installShellRenderHost();
    TGLBoxPainter::installForProcess();
    TGLMeshBufferStore::installForProcess();
    TLibraryRenderer::install();
    TLDLibraryActionList::install();
    TViewEditorViews::install();
    TLibraryTextureMaker::install();
}

}  // namespace vornik::test
