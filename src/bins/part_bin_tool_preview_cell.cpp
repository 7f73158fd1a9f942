/*
 * Draws a tool item's template line as a small 3D picture inside its cell. The fitted matrices are
 * kept between frames and loaded again at each draw, while the fit itself is repeated just when
 * the orientation version or the cell's size has changed. hasOwnGeometry applies the same box test
 * as renderPreview and adds that the line must be includable.
 */
#include "bins/part_bin_tool_preview_cell.h"

#include <GL/glew.h>

#include "base/bounding_box.h"
#include "base/frustum.h"
#include "bins/part_bin_cell_list.h"
#include "bins/part_bin_preview_camera.h"
#include "bins/part_bin_tool_item.h"
#include "bins/part_bin_view_state.h"
#include "edit/ld_sub_file_render_helper.h"
#include "ldraw/lines/ld_line.h"

TPartBinToolPreviewCell::TPartBinToolPreviewCell(TPartBinCellList* cellList, TPartBinToolItem* toolItem)
    : TPartBinToolCell(cellList, toolItem)
{
}

bool TPartBinToolPreviewCell::hasOwnGeometry(TLDLine* line)
{
    TBoundingBox* box = nullptr;
    return line && line->isIncludable() && line->getBoundingBox(box) && box && box->valid;
}

void TPartBinToolPreviewCell::renderPreview(const TRect& canvasRect, const TMatrix*, bool&)
{
    TLDLine* line = toolItem->templateLine();
    TBoundingBox* box = nullptr;
    if (!line || !line->getBoundingBox(box) || !box || !box->valid) return;
    glViewport(canvasRect.x, canvasRect.y, canvasRect.width, canvasRect.height);
    // A zoom changes the cell's size and with it the aspect the camera was fitted to.
    const bool resized = canvasRect.width != sizeSeen.width || canvasRect.height != sizeSeen.height;
    if (oriVersionSeen != cellList->viewState->oriVersion || resized) {
        TFrustum frustum;
        fitPartBinPreview(*box, cellList->viewState->orientation(), canvasRect, modelView, projection, frustum);
        oriVersionSeen = cellList->viewState->oriVersion;
        // The whole rectangle is stored but just width and height are compared, so a cell that
        // scrolls to another place keeps its fit.
        sizeSeen = canvasRect;
    }
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(&projection[0]);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(&modelView[0]);
    line->drawGL(hlNone, false, nullptr, true);
}

void TPartBinToolPreviewCell::paint(const TRect& rect, bool withLabels, bool)
{
    if (withLabels) paintLabel(rect);
}
