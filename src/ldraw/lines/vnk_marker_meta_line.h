#pragma once
// TVNKMarkerMetaLine: the MARKER meta, a box-shaped region of a model: a
// placement and six lengths from its origin along -X, +X, -Y, +Y, -Z and +Z.
//   0 !VORNIK MARKER [posOri=x y z a b c d e f g h i] [lengths=30 30 30 30 30 30] [isTemp=false]
// It is drawn as three flat arrow crosses (TMarkerShape) and resized by
// dragging handles on the arrows. A temporary marker lives only in memory:
// the document never saves it, and its clipboard text has no "isTemp", so a
// pasted copy is permanent.
#include <cstdint>

#include "base/bounding_box.h"
#include "base/matrix.h"
#include "ldraw/lines/marker_shape.h"
#include "ldraw/lines/vornik_meta_line.h"

class TGLViewTransform;

// Hot ids of the resize handles: heads 6000 + direction, segments 6100 + j
// (j = 2 * direction, +1 for the inner segment); 0 is the body.
enum TMarkerHandle : int {
    mhBody = 0, mhHeadFirst = 6000, mhHeadLast = 6005, mhSegmentFirst = 6100, mhSegmentLast = 6111
};

class TVNKMarkerMetaLine : public TVornikMetaLine {
public:
    static constexpr int minDragLength = 18;
    static constexpr int defaultLength = 30;
    // Hot kind of a marker hit and of the marker's hot object.
    static constexpr int hotKind = 6;

    // The factory's constructor (permanent unless the text says otherwise).
    TVNKMarkerMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, bool temporary = false);
    // Has the drawer delete the display list when one is left.
    ~TVNKMarkerMetaLine() override;
    // A default marker: temporary for item kind 55, permanent otherwise.
    static TVNKMarkerMetaLine* createOfKind(int itemKind, TLDFile* file, TLDSubFile* subFile);

    // ---- line interface ----
    // A temporary marker is never saved.
    bool isPersistent() const override;
    // A copy of the fields (placement replaced by the matrix when given),
    // written from its fields from then on.
    TLDLine* duplicate(const TMatrix* posOri, TLDrawColor* colour, TLDFile* file, TLDSubFile* subFile) override;
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    bool isHotTrackable() const override;
    void invalidateCache() override;
    bool isHeaderLine(int index, int endIndex, bool placedAllowed) const override;
    int getItemKind() const override;
    bool isPlaceable() const override;
    bool isObject() const override;
    bool hasColour() const override;
    // Queues the marker as a custom item that draws itself.
    bool render(TLDRenderWalk* helper, const TMatrix& posOri, TLDrawColor* colour) override;
    // Through the registered drawer: the display list, rebuilt when stale.
    void drawGL(int highlight, bool selected, THotIntObj* hotObj, bool applyPosOri) override;
    bool getBoundingBox(TBoundingBox*& box) override;
    // Empties the box, then adds the six axis end points placed by the
    // placement (and the matrix).
    bool addToBoundingBox(TBoundingBox& box, const TMatrix* posOri) override;
    bool pick(TPickRay& ray, TLDRenderWalk* helper) override;
    bool hitTestRegion(TPickRegion& region, TLDRenderWalk* helper, const TMatrix* posOri) override;
    void getDescription(TWideString& out) const override;
    // Markers stand in models only.
    bool checkAllowedIn(TLDSubFile* subFile, TWideString* message) const override;
    TMatrix* getPosOri() override;
    void setPosOri(const TMatrix& posOri) override;
    bool createPropertyPanel(TEditManagerSession* session) override;
    // Has the drawer release the display list (before the GL context goes away).
    void freeRenderData() override;
    TWideString getMetaKeyword() const override;
    int ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile) override;

    // ---- own operations ----
    // Copies isTemp, placement, lengths and name; geometry and list stale.
    void copyFields(const TVNKMarkerMetaLine& other);
    void rebuildGeometry(bool withIndexes);
    void updateBox();
    // Sets one length (raised to at least 18); false when it was that already.
    bool setLength(int dir, int value);
    // The distance along the direction's axis to the point of that axis
    // under the pointer at (x, y) of a view with the transform, the marker
    // being placed by world; the marker's hot object resizes with it.
    double axisDistance(int x, int y, const TMatrix& world, int dir, const TGLViewTransform& transform) const;
    // Starts a drag of the hot handle whose pointer stands at the distance
    // along the handle's axis: where on the handle the drag started stays
    // under the pointer.
    void beginDrag(double distance);
    // Applies a drag of the dragged handle to the value v (lengths move
    // together, or with Ctrl all become v); whether a length changed.
    bool dragTo(int v, bool ctrl);

    // Direction index (0 -X ... 5 +Z) of a handle id; -1 for none.
    static int handleDirection(int handleId);
    static bool isHandle(int handleId);

    TWideString name;
    bool isTemp;
    TMatrix placement;
    int32_t lengths[6];
    int32_t dragStartLengths[6];
    unsigned displayList = 0;   // 0 when none
    bool listSelected = false;  // the selection flag the list was built for
    int hotHandle = -1;         // handle under the pointer, 0 the body
    int highlight = 99;         // outline highlight of the list: >0 selected, <0 hot, 0 none
    int dragHandle = -1;        // handle being dragged; 0 after a release
    double dragOffset = 0.0;    // length minus the pointer's projected distance at the drag start
    TMarkerShape shape;         // outlines, plane normals and triangle index lists
    bool geometryDirty = true;
    bool listDirty = true;
    TBoundingBox box;           // in the parent's coordinates
    bool boxDirty = true;

private:
    void resetFields();
    void fieldsChanged();
    // The pick kind: 6 when the marker ends the helper's line path, else the
    // hot kind of the line that does; last gets that line.
    int pickKind(TLDRenderWalk* helper, TLDLine*& last);
};
