/*
 * Holds a marker's placement and six lengths and derives from them a box, a local shape and a
 * display list. Changes to the fields set stale flags; box and shape are rebuilt when a bounding
 * box, pick or region test next needs them, and the list is left to the registered drawer. A
 * resize runs from pick, which hands out handle ids, through beginDrag, which takes a snapshot, to
 * dragTo, which computes the new lengths from that snapshot.
 */
#include "ldraw/lines/vnk_marker_meta_line.h"

#include "base/gl_view_transform.h"
#include "base/ini_key_list.h"
#include "base/pick_ray.h"
#include "base/pick_region.h"
#include "ldraw/documents/ld_render_walk.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/marker_drawer.h"
#include "ldraw/lines/props_dlg_registry.h"

namespace {

// The six axis end points (each length on its signed local axis).
TVec3d axisEnd(int dir, int32_t length)
{
    // Odd directions are positive and dir / 2 picks the axis: direction 2 with length 30 gives (0,
    // -30, 0), direction 3 gives (0, 30, 0).
    const double v = (dir & 1) ? double(length) : -double(length);
    return {dir / 2 == 0 ? v : 0.0, dir / 2 == 1 ? v : 0.0, dir / 2 == 2 ? v : 0.0};
}

// Whether the text is empty or starts with count numbers.
bool readsAsNumbers(const TWideString& text, int count)
{
    // cutDouble consumes what it reads, so the numbers are cut from a copy. Empty text passes
    // because a missing value is no error: the default then stands.
    TWideString rest = text;
    rest.trim();
    if (rest.isEmpty()) return true;
    double value = 0.0;
    for (int i = 0; i < count; i++) {
        if (!rest.cutDouble(value)) return false;
    }
    return true;
}

}  // namespace

TVNKMarkerMetaLine::TVNKMarkerMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, bool temporary)
    : TVornikMetaLine(file, text, subFile, miMarker, false)
{
    resetFields();
    // Has to follow resetFields, which clears the flag.
    isTemp = temporary;
    for (int i = 0; i < 6; i++) dragStartLengths[i] = lengths[i];
    // The index lists are made here; pick and hitTestRegion later rebuild with false and rely on
    // them being there.
    rebuildGeometry(true);
}

TVNKMarkerMetaLine::~TVNKMarkerMetaLine()
{
    // Only a registered drawer makes lists.
    if (displayList) markerDrawer()->release(*this);
}

TVNKMarkerMetaLine* TVNKMarkerMetaLine::createOfKind(int itemKind, TLDFile* file, TLDSubFile* subFile)
{
    return new TVNKMarkerMetaLine(file, TWideString(), subFile, itemKind == ikMarkerTemp);
}

// Leaves the placement alone; on loading, ioParams gives it the identity as its default.
void TVNKMarkerMetaLine::resetFields()
{
    isTemp = false;
    name = TWideString();
    for (int32_t& length : lengths) length = defaultLength;
}

// For changes of the lengths, on which shape, list and box all depend. A changed placement alone
// makes just the box stale, see setPosOri.
void TVNKMarkerMetaLine::fieldsChanged()
{
    geometryDirty = true;
    listDirty = true;
    boxDirty = true;
}

// ---- parameters ----

TWideString TVNKMarkerMetaLine::getMetaKeyword() const { return keywordText(kwMarker); }

int TVNKMarkerMetaLine::ioParams(TIniKeyList& list, bool load, TLogContext*, bool forFile)
{
    // Without the reset, a key missing from the text would leave the value of an earlier load in
    // place.
    if (load) resetFields();
    const TWideString posOriKey("posOri");
    const TMatrix identity;
    list.matrixIO(load, posOriKey, placement, &identity, false, getDecimalCount(forFile), true, true);
    // A placement that cannot be read in full would be degenerate.
    if (load && !readsAsNumbers(list.getValue(posOriKey, TWideString()), 12)) placement = identity;
    // The current lengths are the defaults, so a part that cannot be read keeps 30.
    int32_t current[6];
    for (int i = 0; i < 6; i++) current[i] = lengths[i];
    list.intArrayIO(load, TWideString("lengths"), lengths, 6, current, " ");
    const TWideString tempKey("isTemp");
    if (load || forFile) {
        list.boolIO(load, tempKey, isTemp, isTemp);
    } else {
        // Copies for the clipboard become permanent markers when pasted.
        list.delKey(tempKey);
    }
    list.strIO(load, TWideString("name"), name, TWideString());
    if (load) fieldsChanged();
    return 1;
}

// ---- fields ----

void TVNKMarkerMetaLine::copyFields(const TVNKMarkerMetaLine& other)
{
    isTemp = other.isTemp;
    placement = other.placement;
    for (int i = 0; i < 6; i++) lengths[i] = other.lengths[i];
    name = other.name;
    fieldsChanged();
}

void TVNKMarkerMetaLine::rebuildGeometry(bool withIndexes)
{
    shape.rebuild(lengths, withIndexes);
    geometryDirty = false;
}

void TVNKMarkerMetaLine::updateBox()
{
    // The two opposite corners span the local box, which the placement then carries into the
    // parent's coordinates. With all lengths 30 and a placement that only moves by 100 along X,
    // the box runs from 70 to 130 in X.
    TBoundingBox local;
    local.addPoint(TVec3d(-lengths[mdNegX], -lengths[mdNegY], -lengths[mdNegZ]));
    local.addPoint(TVec3d(lengths[mdPosX], lengths[mdPosY], lengths[mdPosZ]));
    box = TBoundingBox();
    box.addTransformedBox(local, placement);
    boxDirty = false;
}

bool TVNKMarkerMetaLine::setLength(int dir, int value)
{
    if (dir < 0 || dir > 5) return false;
    // Raised before the comparison, so dragging a length of 18 down to 5 counts as no change and
    // sends no notification.
    if (value < minDragLength) value = minDragLength;
    if (value == lengths[dir]) return false;
    lengths[dir] = value;
    fieldsChanged();
    markChanged();
    notifySubFileChanged(true);
    return true;
}

// Head 6003 gives 3. Segments come in pairs, so 6106 and 6107 both give 3 as well. The body gives
// -1.
int TVNKMarkerMetaLine::handleDirection(int handleId)
{
    if (handleId >= mhHeadFirst && handleId <= mhHeadLast) return handleId - mhHeadFirst;
    if (handleId >= mhSegmentFirst && handleId <= mhSegmentLast) return (handleId - mhSegmentFirst) / 2;
    return -1;
}

bool TVNKMarkerMetaLine::isHandle(int handleId) { return handleDirection(handleId) >= 0; }

// ---- resizing ----

double TVNKMarkerMetaLine::axisDistance(int x, int y, const TMatrix& world, int dir,
                                        const TGLViewTransform& transform) const
{
    // A length of 1 makes a signed unit axis, (0, -1, 0) for direction 2, so the distance grows
    // outward on negative directions too.
    return screenPointToPlane(x, y, world, axisEnd(dir, 1), transform, true);
}

// Needs a hot handle for which isHandle holds, because its direction is used as an array index.
// With length 30 and distance 27 the offset is 3, and adding it to a later distance gives the new
// length.
void TVNKMarkerMetaLine::beginDrag(double distance)
{
    // Where on the handle the drag started stays under the pointer.
    dragOffset = lengths[handleDirection(hotHandle)] - distance;
    for (int i = 0; i < 6; i++) dragStartLengths[i] = lengths[i];
    dragHandle = hotHandle;
}

// v is the new length for the dragged direction; the others shift by v - s[d]. With -X at 30 and
// +X at 40, dragging the outer +X segment to 50 gives 40 and 50. Because the shift starts from the
// snapshot, a length held at 18 on the way gets its old value back when the pointer returns.
bool TVNKMarkerMetaLine::dragTo(int v, bool ctrl)
{
    const int d = handleDirection(dragHandle);
    const int32_t* s = dragStartLengths;
    bool changed = false;
    // The body and "no handle" also end here, with d = -1, which setLength refuses.
    if (dragHandle <= mhHeadLast) return setLength(d, v);
    if ((dragHandle - mhSegmentFirst) % 2 == 0) {
        // The outer segment moves both ends of its axis.
        const int n = d & ~1;
        const int p = n + 1;
        // The |= operator does not short-circuit, so the second end moves even when the first has
        // already changed.
        changed |= setLength(n, ctrl ? v : s[n] + v - s[d]);
        changed |= setLength(p, ctrl ? v : s[p] + v - s[d]);
        return changed;
    }
    // The inner segment moves every length.
    for (int i = 0; i < 6; i++) changed |= setLength(i, ctrl ? v : s[i] + v - s[d]);
    return changed;
}

// ---- line interface ----

bool TVNKMarkerMetaLine::isPersistent() const { return !isTemp; }

TLDLine* TVNKMarkerMetaLine::duplicate(const TMatrix* posOri, TLDrawColor*, TLDFile* toFile, TLDSubFile* toSubFile)
{
    auto* copy = new TVNKMarkerMetaLine(toFile, TWideString(), toSubFile, isTemp);
    copy->copyFields(*this);
    // Has to follow copyFields, which would overwrite it. The matrix replaces the placement and is
    // not multiplied with it.
    if (posOri) copy->placement = *posOri;
    copy->clearText();
    return copy;
}

TLDLine* TVNKMarkerMetaLine::createNew(int itemKind, TLDFile* toFile, TLDSubFile* toSubFile, int)
{
    return createOfKind(itemKind, toFile, toSubFile);
}

bool TVNKMarkerMetaLine::isHotTrackable() const { return true; }

void TVNKMarkerMetaLine::invalidateCache() { boxDirty = true; }

bool TVNKMarkerMetaLine::isHeaderLine(int, int, bool) const { return false; }

int TVNKMarkerMetaLine::getItemKind() const { return isTemp ? ikMarkerTemp : ikMarker; }

bool TVNKMarkerMetaLine::isPlaceable() const { return true; }

bool TVNKMarkerMetaLine::isObject() const { return true; }

bool TVNKMarkerMetaLine::hasColour() const { return true; }

void TVNKMarkerMetaLine::getDescription(TWideString& out) const
{
    out = TWideString(isTemp ? "Vornik temporary marker meta." : "Vornik permanent marker meta.");
}

bool TVNKMarkerMetaLine::checkAllowedIn(TLDSubFile* target, TWideString* message) const
{
    return checkModelsOnly(target, message);
}

// Hands out the placement itself. Writing through the pointer sets no flag, so the box stays old
// until invalidateCache is called.
TMatrix* TVNKMarkerMetaLine::getPosOri() { return &placement; }

void TVNKMarkerMetaLine::setPosOri(const TMatrix& posOri)
{
    placement = posOri;
    markChanged();
    // Shape vertices are in local coordinates and stay valid when the marker moves.
    boxDirty = true;
    notifySubFileChanged(true);
}

bool TVNKMarkerMetaLine::createPropertyPanel(TEditManagerSession* session)
{
    if (!session) return false;
    return runPropsDlg(getItemKind(), this, session);
}

// ---- bounding box ----

bool TVNKMarkerMetaLine::getBoundingBox(TBoundingBox*& out)
{
    if (boxDirty) updateBox();
    out = &box;
    return true;
}

// Works from the lengths directly, without the cached box. The result can be tighter than that
// box: with lengths of 30 and a turn of 45 degrees about Z, the end points reach about 21 in X,
// the corners of the turned box about 42.
bool TVNKMarkerMetaLine::addToBoundingBox(TBoundingBox& target, const TMatrix* posOri)
{
    TMatrix m = placement;
    if (posOri) m.setMul(placement, *posOri);
    target = TBoundingBox();
    for (int dir = 0; dir < 6; dir++) {
        TVec3d end = axisEnd(dir, lengths[dir]);
        end.transform(m);
        target.addPoint(end);
    }
    return true;
}

// ---- drawing ----

bool TVNKMarkerMetaLine::render(TLDRenderWalk* helper, const TMatrix& posOri, TLDrawColor*)
{
    helper->addCustomItem(this, &posOri);
    return true;
}

void TVNKMarkerMetaLine::drawGL(int highlightState, bool selected, THotIntObj*, bool applyPosOri)
{
    // Only a selected marker shows its outline highlight.
    const int wanted = selected ? highlightState : 0;
    // Both values are built into the list, so it is redone only when one differs. An unselected
    // marker always wants 0, so hovering over it causes no rebuild.
    if (selected != listSelected || wanted != highlight) {
        listSelected = selected;
        highlight = wanted;
        listDirty = true;
    }
    if (TMarkerDrawer* drawer = markerDrawer()) drawer->draw(*this, applyPosOri);
}

void TVNKMarkerMetaLine::freeRenderData()
{
    if (displayList) markerDrawer()->release(*this);
    // Zero keeps the destructor from releasing the same list again.
    displayList = 0;
    listDirty = true;
}

// ---- picking ----

int TVNKMarkerMetaLine::pickKind(TLDRenderWalk* helper, TLDLine*& last)
{
    // A hit is credited to the last line on the walk's stack, or to the marker itself when there
    // is no walk or the stack is empty.
    last = helper && helper->lineStack.count > 0 ? helper->lineStack[helper->lineStack.count - 1] : this;
    return last == this ? hotKind : last->getHotKind();
}

bool TVNKMarkerMetaLine::pick(TPickRay& ray, TLDRenderWalk* helper)
{
    TLDLine* last = nullptr;
    const int kind = pickKind(helper, last);
    if (boxDirty) updateBox();
    // The box is in the parent's coordinates, so this test must come before the ray is moved into
    // the marker's own.
    if (!box.rayTest(ray)) return false;
    if (geometryDirty) rebuildGeometry(false);
    ray.pushTransform(placement, true);
    bool hit = false;
    for (int group = 0; group < TMarkerShape::groupCount; group++) {
        int id = mhBody;
        // Handles are offered only where the marker itself is the hot item.
        if (last == this && group < TMarkerShape::headGroupCount) id = mhHeadFirst + group;
        if (last == this && group >= TMarkerShape::headGroupCount && group < TMarkerShape::bodyGroup) {
            // The first group behind the heads becomes 6100, the next 6101, in the outer and inner
            // order that dragTo reads back.
            id = mhSegmentFirst + group - TMarkerShape::headGroupCount;
        }
        if (ray.pickTriangles(shape.vertices, shape.indexes, shape.groupStart[group],
                              TMarkerShape::trianglesOf(group), kind, last, id)) {
            hit = true;
        }
    }
    ray.popTransform();
    return hit;
}

bool TVNKMarkerMetaLine::hitTestRegion(TPickRegion& region, TLDRenderWalk*, const TMatrix* posOri)
{
    if (region.snapInfoOnly) return false;
    if (boxDirty) updateBox();
    TMatrix m = placement;
    TBoundingBox placedBox = box;
    if (posOri) {
        m.setMul(placement, *posOri);
        // The box already contains the placement, so only posOri is applied to it, while m needs
        // both.
        placedBox.transform(*posOri);
    }
    const TVec3d origin(m[12], m[13], m[14]);
    // The two coarse tests come first, so the shape is rebuilt only for a marker that passes them.
    if (!region.containsPointD(origin, placedBox.size / 2.0)) return false;
    if (region.excludesBox(placedBox, false)) return false;
    if (geometryDirty) rebuildGeometry(false);
    region.pushTransform(m);
    const bool inside = region.containsAnyPoint(shape.vertices, TMarkerShape::vertexCount);
    // The result is held in a variable so that the transform is popped on both outcomes.
    region.popTransform(false);
    return inside;
}
