/*
 * Keeps one point of a path's centre line: its type, its placement and its handle values. Reading
 * a line and setProps both hold the values to their ranges. Reading, editing and renumbering flag
 * the derived geometry, handles and box as stale instead of recomputing them on the spot. The
 * cross and the spheres are laid out once, in the constructor, around the origin of the point's
 * own frame.
 */
#include "flex/vnk_path_point_meta_line.h"

#include "base/ini_key_list.h"
#include "base/logger.h"
#include "flex/path_part_rules.h"
#include "flex/path_status_text.h"
#include "flex/path_vocabulary.h"
#include "ldraw/lines/hot_kind.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/props_dlg_registry.h"

namespace {

// The variant characters of the two point types.
constexpr char bezierVariant = ':';
constexpr char circleVariant = ';';

}  // namespace

TVNKPathPointMetaLine::TVNKPathPointMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TVornikMetaLine(file, text, subFile, miPathPoint, false)
{
    const TVec3f origin(0.0f, 0.0f, 0.0f);
    handleSphere.setup(origin, pathPointSphereSegments, pathPointSphereDiameter / 2);
    originSphere.setup(origin, pathPointSphereSegments, pathPointSphereDiameter / 2);
    // Each pass stores the two ends of one arm: axis 1 fills crossPoints[2] with the negative Y
    // end and crossPoints[3] with the positive one.
    for (int axis = 0; axis < 3; axis++) {
        TVec3f end(axis == 0 ? pathPointCrossHalf : 0.0f, axis == 1 ? pathPointCrossHalf : 0.0f,
                   axis == 2 ? pathPointCrossHalf : 0.0f);
        crossPoints[2 * axis] = -end;
        crossPoints[2 * axis + 1] = end;
    }
}

TVNKPathPointMetaLine* TVNKPathPointMetaLine::createOfVariant(char variant, TLDFile* file, TLDSubFile* subFile)
{
    // Refused before anything is allocated, so a null result leaves nothing to free.
    if (variant != 0 && variant != bezierVariant && variant != circleVariant) return nullptr;
    auto* line = new TVNKPathPointMetaLine(file, TWideString(), subFile);
    if (variant == circleVariant) line->props.type = pptCircle;
    return line;
}

TLDLine* TVNKPathPointMetaLine::createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int)
{
    // An item kind other than these two gives variant 0, which createOfVariant accepts, so the
    // result is a default point and not null.
    const char variant = itemKind == ikPathPointAlt ? circleVariant : itemKind == ikPathPoint ? bezierVariant : 0;
    return createOfVariant(variant, file, subFile);
}

TWideString TVNKPathPointMetaLine::getMetaKeyword() const { return keywordText(kwPathPoint); }

int TVNKPathPointMetaLine::ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile)
{
    const int decimals = getDecimalCount(forFile);
    // An unreadable type does not stop the reading; the other keys are still taken, and the line
    // is set aside at the end.
    if (!list.enumIO(load, TWideString("type"), props.type, pathPointTypeNames.codeNames,
                     pathPointTypeNames.count, pptUnknown)) {
        props.type = pptUnknown;
    }
    list.matrixIO(load, TWideString("posOri"), posOri, &posOri, false, decimals, true, true);
    list.doubleIO(load, TWideString("prevCPDist"), props.prevCPDist, props.prevCPDist, decimals, true, true);
    list.doubleIO(load, TWideString("nextCPDist"), props.nextCPDist, props.nextCPDist, decimals, true, true);
    list.doubleIO(load, TWideString("cirR"), props.cirR, props.cirR, decimals, true, true);
    // An unknown direction keeps the present one.
    const int dir = props.cirDir;
    if (!list.enumIO(load, TWideString("cirDir"), props.cirDir, pathCircleDirNames.codeNames,
                     pathCircleDirNames.count, dir)) {
        props.cirDir = dir;
    }
    list.doubleIO(load, TWideString("prevYRoll"), props.prevYRoll, props.prevYRoll, decimals, true, true);
    list.doubleIO(load, TWideString("nextYRoll"), props.nextYRoll, props.nextYRoll, decimals, true, true);
    // The rest concerns values just read; writing changes neither the ranges nor the stale flags.
    if (!load) return 1;
    props.clamp();
    // Results cached for the former values no longer hold, so all three are to be derived again.
    geometryDirty = true;
    handlesDirty = true;
    boxDirty = true;
    if (props.type == pptUnknown) {
        if (log && logAdmits(logLevelWarning)) {
            logMsg(log, logLevelWarning, "Point type unknown or not supported, meta will be ignored.");
        }
        state = lsUnusable;
    }
    return 1;
}

int TVNKPathPointMetaLine::getItemKind() const
{
    // The kind follows the type, so it can change when setProps switches between bezier and
    // circle. createPropertyPanel uses it to choose the dialog.
    switch (props.type) {
    case pptBezier: return ikPathPoint;
    case pptCircle: return ikPathPointAlt;
    default: return ikNone;
    }
}

void TVNKPathPointMetaLine::getDescription(TWideString& out) const
{
    out = TWideString(props.type != pptBezier ? "Path circle point meta." : "Path bezier point meta.");
}

bool TVNKPathPointMetaLine::isHotTrackable() const { return true; }
bool TVNKPathPointMetaLine::isPlaceable() const { return true; }
bool TVNKPathPointMetaLine::isFlexShapeItem() const { return true; }
int TVNKPathPointMetaLine::getHotKind() const { return hkPathPoint; }

TMatrix* TVNKPathPointMetaLine::getPosOri() { return &posOri; }

void TVNKPathPointMetaLine::setPosOri(const TMatrix& placement)
{
    posOri = placement;
    // Comes before the notification, so that whatever answers it finds the old geometry already
    // flagged as stale.
    onPointChanged();
    markChanged();
    notifySubFileChanged(true);
}

void TVNKPathPointMetaLine::getProps(TPathPointProps& out) const
{
    out = props;
    // Clamps the copy and leaves props alone; props is public and may have been written without
    // clamping.
    out.clamp();
}

void TVNKPathPointMetaLine::setProps(const TPathPointProps& values)
{
    props = values;
    props.clamp();
    onPointChanged();
    markChanged();
    notifySubFileChanged(true);
}

void TVNKPathPointMetaLine::setListIndex(int index, bool isLast)
{
    // The offset of one lets the sign work for the first point too: index 0 gives 1, or -1 when it
    // is also the last, and index 4 as the last gives -5. The value 0 remains for a point not yet
    // numbered.
    listIndex = isLast ? -(index + 1) : index + 1;
    geometryDirty = true;
    handlesDirty = true;
    boxDirty = true;
}

bool TVNKPathPointMetaLine::getCircleAxis(TVec3d& axis) const
{
    // Opposite windings give opposite vectors, such as (-1, 0, 0) for pcdXyCW and (1, 0, 0) for
    // pcdXyCCW. pcdNone also returns true, so a true result does not promise a vector of length 1.
    switch (props.cirDir) {
    case pcdXyCW: axis = TVec3d(-1, 0, 0); return true;
    case pcdXyCCW: axis = TVec3d(1, 0, 0); return true;
    case pcdZyCW: axis = TVec3d(0, 0, -1); return true;
    case pcdZyCCW: axis = TVec3d(0, 0, 1); return true;
    case pcdNone: axis = TVec3d(0, 0, 0); return true;
    default: return false;
    }
}

bool TVNKPathPointMetaLine::checkAllowedIn(TLDSubFile* target, TWideString* message) const
{
    return checkInPathPart(target, message);
}


bool TVNKPathPointMetaLine::infoTextNeedsPlacement() const { return false; }
void TVNKPathPointMetaLine::writeInfoText(TInfoLineSink& panel) { writePathPlacementInfo(*this, posOri, panel); }

bool TVNKPathPointMetaLine::createPropertyPanel(TEditManagerSession* session)
{
    return runPropsDlg(getItemKind(), this, session);
}
