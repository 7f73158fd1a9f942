#pragma once
// TLDSubFileRenderHelper: draws one sub-file (a model with its reference
// tree, a part, a generated part) into an OpenGL window. It walks the tree
// only after a relevant change, queues every visible mesh as an instance with
// its placement and colour into per-mesh buckets, remembers the top-level
// line each instance is reached through, asks the workers to prepare meshes
// it finds unprepared and queues markers where content is not ready; render
// then draws the lists pass by pass. The same object carries the state of a
// ray pick over its sub-file.
//
// The walk itself and the state the lines see while they are walked are the
// documents' TLDRenderWalk; this class sorts what the walk queued into its
// lists and draws them. It lives with the editor because it follows the edit
// session (selection, hot object, steps, interaction mode) and draws work
// parts, and needs the render manager, the GL window and the theme: the
// editor is the lowest layer that has all of these below it, which leaves
// the helper to every layer above that shows a sub-file.
#include <memory>

#include "base/event_listener.h"
#include "base/grow_array.h"
#include "base/matrix.h"
#include "base/owning_array.h"
#include "edit/render_bucket.h"
#include "edit/work_part.h"
#include "ldraw/documents/ld_render_walk.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/render_item.h"
#include "render/depth_sorted_list.h"

class TGLTexture;
class TGLWin;
class THotIntObj;
class TItemGroup;
class TLDLine;
class TLDrawColor;
class TLDSubFile;
class TLinePath;
class TRenderGroup;
class TEditManagerSession;

// Highlight states of an instance.
enum THighlight : int { hlNone = 0, hlHot = -1, hlSelected = 1 };

// A drawing's own edge and anti-aliasing modes in place of the library's
// (those of an exported picture).
struct TRenderOverride {
    bool edges = true;
    int aaKind = 0;     // as the library's aaKind
};

class TLDSubFileRenderHelper : public TLDRenderWalk, public TEventListener {
public:
    // A helper for picking only: no lists, no subscriptions.
    TLDSubFileRenderHelper() = default;
    // A helper that draws the sub-file for the window (may be null).
    TLDSubFileRenderHelper(TGLWin* ownerWin, TLDSubFile* subFile, bool sessionView, bool largeLists,
                           bool hiddenLineAware);
    // A helper that draws a work part: its sub-file, or its single line that
    // draws itself.
    TLDSubFileRenderHelper(TGLWin* ownerWin, const TWorkPart& workPart, bool sessionView, bool largeLists,
                           bool hiddenLineAware);
    ~TLDSubFileRenderHelper() override;

    // ---- Set-up ----
    // Shows the sub-file; a work part shown until now is dropped.
    void setSubFile(TLDSubFile* newSubFile);
    // Shows a copy of the work part: its sub-file, or its single line when it
    // has none.
    void setWorkPart(const TWorkPart& newWorkPart);
    // setWorkPart, only when the work part differs from the one shown.
    void changeWorkPart(const TWorkPart& newWorkPart);
    // Empties every list and forces a new collection.
    void reset();
    // The projection used for screen extents and the near distance of the
    // near-plane test; with tracked extents the items are updated again.
    void setViewTransform(const TMatrix& projection, double nearDistance);
    // The list that receives the line path of pick hits.
    void setPickTarget(TGrowArray<TLDLine*>* target);
    void onEvent(TEvent* event) override;
    // The per-frame switches from the library, the render manager and the session.
    void updateRenderFlags();

    // ---- Collection ----
    // Empties the lists, walks the helper's sub-file with the colour and sorts
    // the queued meshes into the lists.
    bool collect(TLDrawColor* topColour);
    // Empties every list, bucket and stack of a collection.
    void emptyLists();
    // World matrices, depths, visibility and screen extents of the instances.
    void updateItems();
    // The transparent instances (and the nested helper's) by depth, farthest first.
    void sortTransparentItems(TLDSubFileRenderHelper* nested);

    // ---- Drawing (GUI thread, context current) ----
    // Collects when needed, then draws the passes; true when the content is complete.
    // A nested helper (a work part previewed in an edit view) is drawn inside
    // this helper's frame; a helper drawn as nested gets its parent.
    bool render(THotIntObj* hot, TLDSubFileRenderHelper* nested, TLDSubFileRenderHelper* parent);
    // What render does before drawing: the hot line of the frame, the
    // selection and hidden stamps, a new collection when one is due and the
    // items' placements. Needs no GL context; true when the content is complete.
    bool prepareFrame(THotIntObj* hot);
    // The stamp of the lines the shown session keeps out of view (its hidden
    // items and nesting exclusions), taken as the helper's hidden mark; -2
    // for a helper that follows no session. Picks pass it to the walk.
    int updateHiddenMark();
    // The pixel rectangle (x, y from the top, width, height) of the screen extents.
    void getExtentsRect(int width, int height, int rect[4]) const;
    // The highlight state of an instance (THighlight).
    int highlightOf(const TRenderItem* item, bool markerOrCustom) const;

    // ---- Selection boxes ----
    // Wire boxes around the items of the selection list that lie in the
    // helper's sub-file, the highlight line (with exact, only that line; else
    // its group too) in the hot colour, then the box of the whole sub-file.
    // Needs the current GL context; the GL state is left as found.
    void drawSelectionBoxes(TLDLine* highlight, bool highlightOn, bool exact);

    // ---- Owner and shown content ----
    TGLWin* ownerWin = nullptr;
    std::unique_ptr<TWorkPart> workPart;   // the work part shown, or none
    TLDLine* workPartObject = nullptr;     // the work part's line that draws itself, when it has no sub-file
    TLDrawColor* overrideColour = nullptr;
    TMatrix viewMatrix;                // model to eye
    TMatrix projMatrix;
    TMatrix dragMatrix;
    double nearDistance = 0.0;
    bool dragActive = false;
    bool trackExtents = false;
    bool extentsEmpty = true;
    bool largeLists = false;
    // A part bin's cell: with F11 it shows the snap figures of its part as a
    // session's view does. Read at each collection.
    bool binCell = false;
    bool transOrderDirty = true;
    bool itemsDirty = true;
    bool transHaveTextures = false;
    int libChangeSeen = -1;
    TLDrawColor* lastColour = nullptr;
    float extents[4] = {0.0f, 0.0f, 0.0f, 0.0f};   // min x, max x, min y, max y (NDC)

    // ---- Lists ----
    TGrowArray<TRenderItem*> transparentItems;
    TOwningArray<TRenderBucket> buckets[bucketListCount];
    int bucketCount[bucketListCount] = {};
    TDepthSortedList transOrder;
    bool collectDirty = true;
    int changeCounter = 0;
    std::unique_ptr<TRenderOverride> settingsOverride;

    // ---- Per-frame switches ----
    bool useVBO = false;
    int conLineMethod = 0;             // 0 plain lines, 1 vertex shader, 2 geometry shader
    bool alphaTransparency = false;
    bool edgesOn = false;
    bool conEdgesOn = false;
    bool multisampling = false;
    bool lineSmoothing = false;
    bool hotTrackingAllowed = false;
    int edgeCutOff = 0;                // eye-space depth beyond which edges go; 0 none

    // ---- Hot state of the frame being drawn ----
    TLDLine* hotLine = nullptr;
    bool hotIsPart = false;
    TItemGroup* hotGroup = nullptr;    // the hot line's group while it is valid in the session
    const TLinePath* hotSnapPath = nullptr;   // the path of a hot snap meta, the hot object's

    // ---- Older draw state ----
    const TItemGroup* selection = nullptr;   // the session's selection, shown with selectionFollowed
    const TMatrix* levelOffset = nullptr;    // placement of the level shown, or none

protected:
    void addStateMarker(int state, const TMatrix* matrix) override;

private:
    TEditManagerSession* session() const;
    void subscribeChannels();
    void reserveLists();
    void markDirty(bool redraw);
    // Sorts the meshes the walk queued into the bucket lists and the
    // transparent list, in the order the walk queued them.
    void sortQueuedMeshes();
    void addToBuckets(TRenderItem* item);
    void addToBucket(int list, TRenderItem* item);
    bool isHotLine(const TLDLine* line) const;
    TLDrawColor* topColour() const;
    void updateStamps();
    void findHotLine(THotIntObj* hot);
    void updateItem(TRenderItem* item);

    // The passes.
    // The indices the passes draw, about: the work throttle's measure.
    int64_t expectedIndices() const;
    void drawPasses(THotIntObj* hot, TLDSubFileRenderHelper* nested, TLDSubFileRenderHelper* parent);
    void facePass(bool textured);
    void markerPass();
    void customItemPass(THotIntObj* hot);
    void linePass(bool conditional);
    void snapInfoPass();
    void transparentPass(TLDSubFileRenderHelper* nested);
    void selectionBoxPass(TLDSubFileRenderHelper* parent);
    void drawFaceGroups(TRenderItem* item, bool textured, bool transparentOnly);
    void drawLineGroups(TRenderItem* item, bool conditional, int highlight);
    void bindGroupTexture(const TRenderGroup* group, const TLDrawColor* colour);
    // Sets the texture matrix to scale the coordinates by the share of its
    // texture an image covers; 1 and 1 put it back.
    void scaleTextureCoords(float across, float down);
    // Front faces wound clockwise while an instance is placed mirrored.
    void setMirrored(bool mirrored);

    TLDSubFileRenderHelper* parentHelper = nullptr;   // while drawn as a nested helper
    TGLTexture* boundTexture = nullptr;               // last texture bound in a pass
    bool textureCoordsScaled = false;                 // the texture matrix is not the identity
    bool frontFaceMirrored = false;                    // glFrontFace is GL_CW
};
