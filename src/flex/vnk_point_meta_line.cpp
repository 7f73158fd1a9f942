/*
 * Implements three placed marker metas of paths and springs with one class, whose meta id selects
 * a row of a small table for keyword, kinds, description and colour. Reading fills the group and
 * the placement; the placement then feeds picking, bounds, drawing and region tests. The two
 * cached boxes are rebuilt on demand while boxDirty is set, so a change of placement has to set
 * that flag. On screen, render only queues the line with the walk, and drawGL draws the cross.
 */
#include "flex/vnk_point_meta_line.h"

#include <GL/glew.h>

#include <cmath>
#include <iterator>

#include "app/theme/gui_theme.h"
#include "base/ini_key_list.h"
#include "base/logger.h"
#include "base/pick_region.h"
#include "flex/path_part_rules.h"
#include "flex/path_point_handles.h"
#include "flex/path_status_text.h"
#include "flex/spring_part_rules.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_render_walk.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/hot_kind.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/props_dlg_registry.h"
#include "render/render_manager.h"

namespace {

struct TPointKind {
    int metaId;
    int keyword;
    int itemKind;
    int hotKind;
    const char* description;
    TVec4f TGuiColors::*crossColour;   // the theme colour of its cross
};

// A new meta id needs its own row here. Without one, the line gets an empty keyword and
// description, ikNone as item kind and hkNothing as hot kind.
constexpr TPointKind pointKinds[] = {
    {miPathAnchor, kwPathAnchor, ikPathAnchor, hkPathAnchor, "Path anchor meta.", &TGuiColors::pathAnchor_crossNor},
    {miSpringPoint, kwSpringPoint, ikSpringPoint, hkSpringPoint, "Spring point meta.",
     &TGuiColors::springPoint_crossNor},
    {miSpringAnchor, kwSpringAnchor, ikSpringAnchor, hkSpringAnchor, "Spring anchor meta.",
     &TGuiColors::springAnchor_crossNor},
};

// Returns null for an id without a row, so callers check the pointer before using it.
const TPointKind* kindOf(int metaId)
{
    for (const TPointKind& kind : pointKinds) {
        if (kind.metaId == metaId) return &kind;
    }
    return nullptr;
}

constexpr int maxPathAnchors = 2;
constexpr double defaultHalfSize = 5.0;
// A spring's points stand out from its anchors.
constexpr double springPointHalfSize = 10.0;

}  // namespace

TVNKPointMetaLine::TVNKPointMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int metaId)
    : TVornikMetaLine(file, text, subFile, metaId, false)
{
}

TLDLine* TVNKPointMetaLine::createNew(int, TLDFile* file, TLDSubFile* subFile, int)
{
    return new TVNKPointMetaLine(file, TWideString(), subFile, getMetaId());
}

TWideString TVNKPointMetaLine::getMetaKeyword() const
{
    const TPointKind* kind = kindOf(getMetaId());
    return kind ? keywordText(kind->keyword) : TWideString();
}

int TVNKPointMetaLine::ioParams(TIniKeyList& list, bool load, TLogContext* log, bool)
{
    // A group that fails to read or write becomes fegUnknown, which the check below turns into an
    // unusable line when loading.
    if (!list.enumIO(load, TWideString("group"), group, flexEndGroupNames, flexEndGroupCount, fegUnknown)) {
        group = fegUnknown;
    }
    list.matrixIO(load, TWideString("posOri"), posOri, &posOri, false, flexPosOriDecimals, true, true);
    // Reading writes posOri directly, not through setPosOri, so the boxes must be marked stale
    // here.
    if (load) boxDirty = true;
    if (load && group == fegUnknown) {
        if (log && logAdmits(logLevelWarning)) {
            logMsg(log, logLevelWarning, "Group unknown or not supported, meta will be ignored.");
        }
        // Set whether or not a warning was logged, so a null log or a high log level does not keep
        // the line active.
        state = lsUnusable;
    }
    return 1;
}

int TVNKPointMetaLine::getItemKind() const
{
    const TPointKind* kind = kindOf(getMetaId());
    return kind ? kind->itemKind : ikNone;
}

void TVNKPointMetaLine::getDescription(TWideString& out) const
{
    const TPointKind* kind = kindOf(getMetaId());
    out = kind ? TWideString(kind->description) : TWideString();
}

int TVNKPointMetaLine::getHotKind() const
{
    const TPointKind* kind = kindOf(getMetaId());
    return kind ? kind->hotKind : hkNothing;
}

bool TVNKPointMetaLine::isHotTrackable() const { return true; }
bool TVNKPointMetaLine::isPlaceable() const { return true; }
bool TVNKPointMetaLine::hasColour() const { return true; }
TMatrix* TVNKPointMetaLine::getPosOri() { return &posOri; }

void TVNKPointMetaLine::setPosOri(const TMatrix& placement)
{
    posOri = placement;
    // Marked stale before the notification, so that a listener asking for the bounds gets them
    // rebuilt from the new placement.
    boxDirty = true;
    markChanged();
    notifySubFileChanged(true);
}

void TVNKPointMetaLine::setGroup(int value)
{
    group = value;
    markChanged();
    notifySubFileChanged(true);
}

// Spring metas are left to checkSpringMetaRoom. For a path anchor the line itself is not counted,
// so one already in the part still passes: with two anchors present, either of them sees one other
// and is allowed, while a new third sees two and is refused. The message may be null.
bool TVNKPointMetaLine::checkAllowedIn(TLDSubFile* target, TWideString* message) const
{
    if (getMetaId() != miPathAnchor) return checkSpringMetaRoom(target, this, getMetaId(), message);
    if (!checkInPathPart(target, message)) return false;
    TGrowArray<TLDLine*> anchors;
    target->contentHandler->listMetas(miPathAnchor, anchors);
    int others = 0;
    for (TLDLine* anchor : anchors) others += anchor != this ? 1 : 0;
    if (others < maxPathAnchors) return true;
    if (message) *message = TWideString("Maximum number of path anchors present.");
    return false;
}

bool TVNKPointMetaLine::infoTextNeedsPlacement() const { return false; }
void TVNKPointMetaLine::writeInfoText(TInfoLineSink& panel) { writePathPlacementInfo(*this, posOri, panel); }

// The Y and Z sizes call this virtual method, so overriding it alone resizes the box and the cross
// on all three axes.
double TVNKPointMetaLine::getHalfSizeX() const
{
    return getMetaId() == miSpringPoint ? springPointHalfSize : defaultHalfSize;
}
double TVNKPointMetaLine::getHalfSizeY() const { return getHalfSizeX(); }
double TVNKPointMetaLine::getHalfSizeZ() const { return getHalfSizeX(); }

TBoundingBox TVNKPointMetaLine::localBox() const
{
    TBoundingBox box;
    box.setHalfExtents(getHalfSizeX(), getHalfSizeY(), getHalfSizeZ());
    return box;
}

// The half extents are set about the origin first, then the placement is applied; the reverse
// order would lose the placement. Both boxes are rebuilt together because they share one dirty
// flag.
void TVNKPointMetaLine::updateBox()
{
    hotBox.setHalfExtents(getHalfSizeX(), getHalfSizeY(), getHalfSizeZ());
    hotBox.transform(posOri);
    bounds.setFromTransformedBox(localBox(), posOri);
    boxDirty = false;
}

// Hands out a pointer to the line's own cached box, which a later rebuild overwrites in place.
bool TVNKPointMetaLine::getBoundingBox(TBoundingBox*& box)
{
    if (boxDirty) updateBox();
    box = &bounds;
    return true;
}

// Starts from the local box rather than the cached bounds, so the corners go through one combined
// matrix. Boxing an already boxed rotation again could enlarge the result. Without an outer
// placement, posOri alone is used.
bool TVNKPointMetaLine::addToBoundingBox(TBoundingBox& box, const TMatrix* placement)
{
    TMatrix m = posOri;
    if (placement) m.setMul(posOri, *placement);
    box.addTransformedBox(localBox(), m);
    return true;
}

bool TVNKPointMetaLine::pick(TPickRay& ray, TLDRenderWalk*)
{
    if (boxDirty) updateBox();
    return hotBox.pick(ray, getHotKind(), this, 0);
}

// Returns true even when the handles are hidden and nothing is queued.
bool TVNKPointMetaLine::render(TLDRenderWalk* helper, const TMatrix& placement, TLDrawColor*)
{
    if (pathHandlesShown(helper, subFile)) helper->addCustomItem(this, &placement);
    return true;
}

void TVNKPointMetaLine::drawGL(int highlight, bool, THotIntObj*, bool applyPosOri)
{
    // The colours are looked up at each draw, and the table holds only a member pointer into them,
    // so a row is not tied to one theme's values.
    const TGuiColors& colours = currentGuiColors();
    const TPointKind* kind = kindOf(getMetaId());
    // Hot below 0, selected above.
    const TVec4f& colour = highlight < 0   ? colours.editor_partHot
                           : highlight > 0 ? colours.editor_partSel
                           : kind          ? colours.*kind->crossColour
                                           : colours.pathAnchor_crossNor;
    // When applyPosOri is false, the current modelview matrix must already include the placement.
    // The same flag guards the pop below, which keeps the matrix stack balanced.
    if (applyPosOri) {
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glMultMatrixd(posOri.m);
    }
    // With lighting off, the cross takes the plain colour set by glColor3f. Lighting is not
    // switched back on here.
    if (renMan) renMan->setLighting(false);
    glColor3f(colour.x, colour.y, colour.z);
    const double x = getHalfSizeX();
    const double y = getHalfSizeY();
    const double z = getHalfSizeZ();
    glBegin(GL_LINES);
    glVertex3d(-x, 0, 0);
    glVertex3d(x, 0, 0);
    glVertex3d(0, -y, 0);
    glVertex3d(0, y, 0);
    glVertex3d(0, 0, -z);
    glVertex3d(0, 0, z);
    glEnd();
    if (applyPosOri) glPopMatrix();
}

// Tests seven points, not the arms between them: for a path anchor with arms of 5 units, a region
// that covers only x from 1 to 4 on one arm does not hit. The transform pushed here is popped
// before returning, so the region leaves as it came.
bool TVNKPointMetaLine::hitTestRegion(TPickRegion& region, TLDRenderWalk*, const TMatrix* placement)
{
    if (region.snapInfoOnly) return false;
    TMatrix m = posOri;
    if (placement) m.setMul(posOri, *placement);
    const float x = static_cast<float>(getHalfSizeX());
    const float y = static_cast<float>(getHalfSizeY());
    const float z = static_cast<float>(getHalfSizeZ());
    const TVec3f points[] = {{0, 0, 0}, {-x, 0, 0}, {x, 0, 0}, {0, -y, 0}, {0, y, 0}, {0, 0, -z}, {0, 0, z}};
    region.pushTransform(m);
    const bool inside = region.containsAnyPoint(points, static_cast<int>(std::size(points)));
    region.popTransform(false);
    return inside;
}

// Elements 12 to 14 of the matrix hold the position. From (0, 0, 0) to (3, 0, 4) the distance is 5
// and the direction (0.6, 0, 0.8). At distance 0 the division is skipped, as it would yield NaN.
void TVNKPointMetaLine::directionTo(const TVNKPointMetaLine& other, TVec3d& direction, double& distance) const
{
    direction = TVec3d(other.posOri.m[12] - posOri.m[12], other.posOri.m[13] - posOri.m[13],
                       other.posOri.m[14] - posOri.m[14]);
    distance = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    if (distance != 0) direction = TVec3d(direction.x / distance, direction.y / distance, direction.z / distance);
}

bool TVNKPointMetaLine::createPropertyPanel(TEditManagerSession* session)
{
    return runPropsDlg(getItemKind(), this, session);
}
