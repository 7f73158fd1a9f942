/*
 * Turns a dragged rectangle into a pick volume and selects the lines inside it. begin, drag and
 * wheel change the rectangle or depth and set dirty; the volume is rebuilt only when a test or a
 * draw next needs it. During the drag the hits are shown through a preview group in the session's
 * selection, which finish replaces with a real selection and cancel just removes. The list of
 * found paths is only a carrier between collecting and handing over, and is emptied after each
 * use.
 */
#include "view/region_select.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstdlib>

#include "app/shell/input_state.h"
#include "app/theme/gui_theme.h"
#include "base/pick_region.h"
#include "edit/edit_manager_session.h"
#include "edit/item_group.h"
#include "edit/ld_sub_file_render_helper.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_path.h"
#include "view/edit_view.h"

namespace {

constexpr float outlineColour[3] = {1.0f, 0.25f, 1.0f};
constexpr float outlineWidth = 3.0f;
constexpr float nearFaceColour[4] = {0.6117647f, 0.6862745f, 0.81960785f, 0.5f};

void quadVertices(const TVec3f* corners)
{
    for (int i = 0; i < 4; ++i) glVertex3f(corners[i].x, corners[i].y, corners[i].z);
}

}  // namespace

TRegionSelect::TRegionSelect(TEditView* view) : view(view) {}

// A preview still shown has to leave the selection before its group is destroyed. This reads the
// view, which must therefore outlive a running preview.
TRegionSelect::~TRegionSelect() { endPreview(); }

void TRegionSelect::begin(const TInputState& input)
{
    depthOffset = 0;
    startX = curX = input.x;
    startY = curY = input.y;
    dirty = true;
    running = true;
    moved = false;
    found.clear();
    // An older preview is taken out of the selection first; merely replacing the pointer would
    // destroy the group while the selection still showed it.
    endPreview();
    if (view && view->session) preview = std::make_unique<TItemGroup>(view->session);
}

bool TRegionSelect::drag(const TInputState& input)
{
    if (!running) return false;
    // Four pixels on both axes do not count, five on either do. Coming back within the slack later
    // changes nothing: the last rectangle stays and moved remains set.
    if (std::abs(input.x - startX) <= dragSlack && std::abs(input.y - startY) <= dragSlack) return false;
    curX = input.x;
    curY = input.y;
    moved = true;
    dirty = true;
    updatePreview();
    return true;
}

bool TRegionSelect::wheel(const TInputState& input)
{
    if (!running || !view) return false;
    int offset = depthOffset + (input.wheel >= 1 ? -depthStep : depthStep);
    // The offset stops one step short of the full depth so that the volume does not close up: with
    // near 10 and far 1010 it runs from 0 to 960. The outer max keeps the clamp's range valid for
    // a shallow view.
    const int room = std::max(0, int(view->frustum.far - view->frustum.near) - depthStep);
    offset = std::clamp(offset, 0, room);
    // At either end of the range nothing changes, so the region is not rebuilt.
    if (offset == depthOffset) return false;
    depthOffset = offset;
    dirty = true;
    updatePreview();
    return true;
}

void TRegionSelect::buildRegion()
{
    if (!view) return;
    // The frustum and the transform are read below, so a pending projection change has to be
    // applied first.
    if (view->dirty) view->setupProjection();
    const TGLViewTransform& transform = view->viewTransform;
    float farDepth = 1.0f;
    if (depthOffset != 0) {
        // The far plane pulled toward the viewer, back through the projection.
        const TMatrix& p = transform.projection;
        // The viewer looks along negative z, so adding the offset to -far brings the plane nearer:
        // far 1000 and offset 40 give z = -960. Dividing by w turns this into the depth that
        // unproject takes; at offset 0 it is simply 1.
        const double z = -double(view->frustum.far) + depthOffset;
        const double w = z * p[11] + p[15];
        if (w != 0.0) farDepth = float((z * p[10] + p[14]) / w);
    }
    const int x0 = std::min(startX, curX);
    const int x1 = std::max(startX, curX);
    const int y0 = std::min(startY, curY);
    const int y1 = std::max(startY, curY);
    // The drag may run in any direction, hence the sorting above. From (100, 50) to (20, 200) the
    // corners are (20, 200), (20, 50), (100, 50), (100, 200): counter-clockwise with y upward,
    // GL's default front side, which matters because draw turns culling on.
    const int quad[4][2] = {{x0, y1}, {x0, y0}, {x1, y0}, {x1, y1}};
    for (int i = 0; i < 8; ++i) {
        // Indices 0 to 3 are the near quad and 4 to 7 the far one, in the same corner order; the
        // plane builder and draw both use this layout.
        TVec3f p(float(quad[i % 4][0]), float(quad[i % 4][1]), i < 4 ? nearDepth : farDepth);
        transform.unproject(p, true, false);
        corners[i] = p;
    }
    TPickPlaneSet planes;
    TPickRegion::buildFrustumPlanes(planes, corners);
    region = std::make_unique<TPickRegion>();
    region->setWorldPlanes(planes);
    dirty = false;
}

bool TRegionSelect::testPath(const TLinePath& path)
{
    if (path.count == 0 || !view || !view->session) return false;
    if (dirty || !region) buildRegion();
    TMatrix placement;
    TMatrix* posOri = nullptr;
    if (path.count > 1) {
        // A line inside referenced sub-files needs the placement of its parents; a path of one
        // line has none and passes null. If the placement can't be found, the line counts as
        // outside.
        if (!path.getParentPosOri(placement)) return false;
        posOri = &placement;
    }
    return path[path.count - 1]->hitTestRegion(*region, view->renderHelper.get(), posOri);
}

bool TRegionSelect::collectPath(const TLinePath& path)
{
    if (!testPath(path)) return false;
    // A copy is stored, since collect's path lives only for one turn of its loop.
    found.add(std::make_unique<TLinePath>(path));
    return true;
}

void TRegionSelect::collect()
{
    found.clear();
    TLDSubFile* subFile = view && view->session ? view->session->subFile : nullptr;
    // Without a real drag nothing is collected, so a plain click previews and selects nothing.
    if (!subFile || !moved) return;
    for (int i = 0; i < subFile->lineCount; ++i) {
        TLDLine* line = subFile->getLine(i);
        // Only active lines of the sub-file itself are tried, each as a path of one.
        if (!line || line->state != lsActive) continue;
        TLinePath path;
        path.add(line);
        collectPath(path);
    }
}

void TRegionSelect::updatePreview()
{
    if (!preview || !view || !view->session) return;
    collect();
    // The group's items are replaced as a whole, so lines that the rectangle no longer covers drop
    // out of the preview.
    view->session->selection.setSubGroupItems(preview.get(), &found);
    found.clear();
}

void TRegionSelect::endPreview()
{
    if (!preview) return;
    if (view && view->session) view->session->selection.setSubGroupItems(preview.get(), nullptr);
    preview.reset();
}

bool TRegionSelect::finish()
{
    running = false;
    // The preview goes before the lines are added for real. moved may be cleared only after
    // collect, which would otherwise find nothing.
    endPreview();
    collect();
    // One change for all lines found; lines already selected stay single.
    if (view && view->session && found.count > 0) view->session->selection.selectItems(found, true, scrAdded);
    found.clear();
    moved = false;
    return true;
}

void TRegionSelect::cancel()
{
    running = false;
    endPreview();
    moved = false;
    found.clear();
}

void TRegionSelect::draw()
{
    if (!view) return;
    // The corners are needed here even if no line has been tested yet.
    if (dirty || !region) buildRegion();
    glDisable(GL_LIGHTING);
    glEnable(GL_CULL_FACE);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glMatrixMode(GL_MODELVIEW);
    // The corners are in world space, so the view's own model-view matrix has to be loaded before
    // they are drawn.
    glLoadMatrixd(&view->viewTransform.modelView[0]);
    glLineWidth(outlineWidth);
    glColor3fv(outlineColour);
    glBegin(GL_LINE_LOOP);
    quadVertices(corners);
    glEnd();
    glLineWidth(1.0f);
    // Whatever lies beyond the far side is painted over: the wheel shows
    // where the volume ends.
    const TVec4f& background = currentGuiColors().editor_BG;
    glColor3f(background.x, background.y, background.z);
    glBegin(GL_QUADS);
    quadVertices(corners + 4);
    glEnd();
    // The tinted near side comes last, because blending mixes it with what is already drawn, the
    // painted far side included.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4fv(nearFaceColour);
    glBegin(GL_QUADS);
    quadVertices(corners);
    glEnd();
    glDisable(GL_BLEND);
}
