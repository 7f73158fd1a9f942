#include "ldraw/documents/ld_sub_file_render_helper.h"

#include <GL/glew.h>

#include "app/gui_theme.h"
#include "edit/item_group.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_path.h"
#include "render/pick_ray.h"

void TLDSubFileRenderHelper::enterLine(TLDLine* line, bool)
{
    lineStack.add(line);
}

void TLDSubFileRenderHelper::leaveLine(TLDLine* line, TPickRay* ray)
{
    // A nearer hit raises the ray's hit flag; each line left around it stores
    // the stack, until a line of the shown or edited sub-file lowers the flag:
    // the path ends at the line the user can select.
    if (ray && ray->hit) {
        pickPath = lineStack;
        const TLDSubFile* owner = line ? line->subFile : nullptr;
        if (owner && (owner == subFile || owner == editedSubFile)) ray->hit = false;
    }
    if (lineStack.count > 0) lineStack.count--;
}

void TLDSubFileRenderHelper::addSubFile(TLDSubFile* subFile, const TMatrix&, TLDrawColor*)
{
    subFiles.add(subFile);
}

void TLDSubFileRenderHelper::addCustomItem(TLDLine* item, const TMatrix*)
{
    customItems.add(item);
}

bool TLDSubFileRenderHelper::pickSubFile(TPickRay& ray, int mark)
{
    pickPath.clear();
    lineStack.clear();
    pickRay = &ray;
    hiddenMark = mark;
    const bool hit = subFile && subFile->pick(ray, this);
    pickRay = nullptr;
    return hit;
}

namespace {

void setHighlightColour(const TVec4f& c) { glColor4f(c.x, c.y, c.z, c.w); }

bool sameGroup(const TLDLine* line, const TLDLine* other)
{
    return line->group() && line->group() == other->group() && line->group()->id >= 0;
}

// The placement of the lines above the item's last line, relative to the
// sub-file the item lies in; false when the item does not lie in it.
bool parentPlacement(const TLinePath& item, TLDSubFile* level, TMatrix& out)
{
    out.setIdentity();
    if (item.count == 0 || !item.lineInSubFile(level)) return false;
    if (item[item.count - 1]->subFile == level) return true;
    TLinePath parent = item;
    parent.count--;
    return parent.getPosOri(out, level);
}

void drawScaledBox(const TBoundingBox& box)
{
    const TVec3d c = box.centre;
    glTranslated(c.x, c.y, c.z);
    glScaled(1.05, 1.05, 1.05);
    glTranslated(-c.x, -c.y, -c.z);
    box.draw();
}

}  // namespace

void TLDSubFileRenderHelper::drawSelectionBoxes(TLDLine* highlight, bool highlightOn, bool exact)
{
    const TGuiColors& colours = currentGuiColors();
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_LINE_BIT | GL_LIGHTING_BIT | GL_CURRENT_BIT |
                 GL_TRANSFORM_BIT);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glLineWidth(2.5f);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glDisable(GL_LIGHTING);
    glDisable(GL_LINE_STIPPLE);
    glDisable(GL_POLYGON_STIPPLE);
    glDisableClientState(GL_NORMAL_ARRAY);
    // Boxes draw their corners as a vertex array.
    glEnableClientState(GL_VERTEX_ARRAY);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    const int count = selection ? selection->itemCount() : 0;
    for (int i = 0; i < count; i++) {
        const TLinePath& item = *selection->getItem(i);
        TMatrix placement;
        if (!parentPlacement(item, subFile, placement)) continue;
        TLDLine* line = item[item.count - 1];
        TBoundingBox* box = nullptr;
        line->getBoundingBox(box);
        if (!box || !box->valid) continue;
        const bool hot = highlightOn && highlight &&
                         (line == highlight || (!exact && sameGroup(line, highlight)));
        setHighlightColour(hot ? colours.editor_partHot : colours.editor_partSel);
        glLoadMatrixd(viewMatrix.m);
        if (levelOffset) glMultMatrixd(levelOffset->m);
        glMultMatrixd(placement.m);
        drawScaledBox(*box);
    }
    if (subFile) {
        glLoadMatrixd(viewMatrix.m);
        glScaled(1.05, 1.05, 1.05);
        subFile->drawBounds(-1);
    }
    glPopMatrix();
    glLineWidth(1.0f);
    glPopClientAttrib();
    glPopAttrib();
}
