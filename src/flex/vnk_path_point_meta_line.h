#pragma once
// TVNKPathPointMetaLine: PATH_POINT, one point of a path part's centre line,
//   0 !VORNIK PATH_POINT [type=bezier] [posOri=x y z a b c d e f g h i] [prevCPDist=25] [nextCPDist=25]
//     [cirR=20] [cirDir=xyCW] [prevYRoll=0] [nextYRoll=0]
// A bezier point lies on the curve with its two control point distances; a
// circle point is a circle the curve wraps around. A line whose type cannot
// be read is ignored. Numbers outside their ranges are held to them.
#include "base/bounding_box.h"
#include "base/matrix.h"
#include "base/vec3d.h"
#include "flex/path_curve.h"
#include "flex/path_point_handles.h"
#include "flex/path_point_props.h"
#include "ldraw/lines/vornik_meta_line.h"
#include "render/render_sphere.h"

class TVNKPathPointMetaLine : public TVornikMetaLine {
public:
    TVNKPathPointMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);
    // Deletes the handles' display lists when there are any.
    ~TVNKPathPointMetaLine() override;
    // A new point of the variant: ':' bezier, ';' circle, 0 the default
    // (bezier); null for any other character.
    static TVNKPathPointMetaLine* createOfVariant(char variant, TLDFile* file, TLDSubFile* subFile);

    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    TWideString getMetaKeyword() const override;
    int ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile) override;
    int getItemKind() const override;
    // The property dialog of its kind; one undo step when accepted.
    bool createPropertyPanel(TEditManagerSession* session) override;
    void getDescription(TWideString& out) const override;
    bool isHotTrackable() const override;
    bool isPlaceable() const override;
    bool isFlexShapeItem() const override;
    bool infoTextNeedsPlacement() const override;
    // Its coordinates (a skin: its number, group and segments), then the path's length.
    void writeInfoText(TInfoLineSink& panel) override;
    int getHotKind() const override;
    TMatrix* getPosOri() override;
    void setPosOri(const TMatrix& posOri) override;

    // The seven values, held to their ranges.
    void getProps(TPathPointProps& out) const;
    // Writes the values (held to their ranges) and marks the line changed.
    void setProps(const TPathPointProps& props);

    // Refused outside a path part.
    bool checkAllowedIn(TLDSubFile* target, TWideString* message) const override;

    // The position in the handler's point list: index + 1, negated for the
    // last point. Numbering flags what the point derived from its neighbours
    // stale.
    void setListIndex(int index, bool isLast) override;
    // The reference direction of the circle's winding (none: the zero
    // vector); false, leaving axis alone, for a direction out of range.
    bool getCircleAxis(TVec3d& axis) const;

    // ---- Handles (path_point_handles.cpp, path_point_handle_drawing.cpp) ----
    // Queued to draw itself where the walk shows the path's handles.
    bool render(TLDRenderWalk* helper, const TMatrix& posOri, TLDrawColor* colour) override;
    // Draws the handle lines and spheres (rebuilt when the highlight, the hot
    // handle or the geometry changed), inside posOri when asked.
    void drawGL(int highlight, bool selected, THotIntObj* hotObj, bool applyPosOri) override;
    // The handles' box under posOri, cached.
    bool getBoundingBox(TBoundingBox*& box) override;
    // The handles' box under posOri and the matrix; the box is emptied first.
    bool addToBoundingBox(TBoundingBox& box, const TMatrix* posOri) override;
    // The handles, then the point itself (origin sphere and cross, id 0).
    // Handle ids are reported only where the point itself is picked; seen
    // through another line the hit is that line's, with id 0.
    bool pick(TPickRay& ray, TLDRenderWalk* helper) override;
    // A cross end, an existing control point or a radius handle inside.
    bool hitTestRegion(TPickRegion& region, TLDRenderWalk* helper, const TMatrix* posOri) override;
    void freeRenderData() override;
    void invalidateCache() override;

    // What the point derives from itself and its neighbours, recomputed when
    // stale (GUI thread).
    const TPathPointGeometry& getGeometry();
    // Whether the incoming and the outgoing side have a handle: the path is
    // looped, or the point has a neighbour on that side.
    bool hasInSide() const;
    bool hasOutSide() const;
    // The handles' box in the point's frame.
    TBoundingBox localHandleBox();
    // Where a handle stands in the point's frame; false for an id that is no
    // handle of this point.
    bool handlePosition(int id, TVec3d& out);

    TPathPointProps props;
    TMatrix posOri;
    int listIndex = 0;
    // The curve geometry and the handles derived from the point and its
    // neighbours must be recomputed (also after every regeneration request
    // of its part, which its handler passes on).
    bool geometryDirty = true;
    bool handlesDirty = true;
    TPathPointGeometry geometry;
    // The sides' handles, as the last geometry found them.
    bool inSide = false;
    bool outSide = false;

    // ---- The drawn handles ----
    TRenderSphere handleSphere;
    TRenderSphere originSphere;
    // The ends of the cross's three arms: X, Y, Z, each negative then positive.
    TVec3f crossPoints[6];
    unsigned lineList = 0;     // 0 when none
    unsigned sphereList = 0;
    // The hot handle (its hot object sets it) and the one the lists show.
    int hotHandle = pphPoint;
    int shownHotHandle = pphPoint;
    int listHighlight = 0;     // the highlight the lists were built for
    TBoundingBox box;
    bool boxDirty = true;

private:
    // The point and its neighbours changed: what they derive is stale.
    void onPointChanged();
    void buildLists(int highlight);
};
