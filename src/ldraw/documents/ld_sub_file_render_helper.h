#pragma once
// TLDSubFileRenderHelper: draws one sub-file (a model with its reference
// tree, a part, a generated part) into an OpenGL window. It walks the tree
// only after a relevant change, queues every visible mesh as an instance with
// its placement and colour into per-mesh buckets, remembers the top-level
// line each instance is reached through, asks the workers to prepare meshes
// it finds unprepared and queues markers where content is not ready; render
// then draws the lists pass by pass. The same object carries the state of a
// ray pick over its sub-file.
#include <memory>
#include <vector>

#include "base/event_listener.h"
#include "base/grow_array.h"
#include "base/matrix.h"
#include "base/owning_array.h"
#include "edit/work_part.h"
#include "ldraw/documents/render_bucket.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/render_item.h"
#include "render/depth_sorted_list.h"

class TAltRenObj;
class TGLTexture;
class TGLWin;
class THotIntObj;
class TItemGroup;
class TLDLine;
class TLDrawColor;
class TLDSubFile;
class TPickRay;
class TRenderGroup;
class TEditManagerSession;

// Highlight states of an instance.
enum THighlight : int { hlNone = 0, hlHot = -1, hlSelected = 1 };

// The per-window override of the edge and anti-aliasing modes (a preview
// window's own settings); edge mode 0 leaves the library's setting.
struct TRenderOverride {
    int edgeMode = 0;   // 1 edges on, 2 off
    int aaKind = 0;     // as the library's aaKind
};

class TLDSubFileRenderHelper : public TEventListener {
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
    TLDSubFileRenderHelper(const TLDSubFileRenderHelper&) = delete;
    TLDSubFileRenderHelper& operator=(const TLDSubFileRenderHelper&) = delete;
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
    // Pushes the index on the snap include path (a negative index pops).
    void pushPathIndex(int index);
    // The list that receives the line path of pick hits.
    void setPickTarget(TGrowArray<TLDLine*>* target);
    void onEvent(TEvent* event) override;
    // The per-frame switches from the library, the render manager and the session.
    void updateRenderFlags();

    // ---- Collection ----
    // Brackets one line of the walk (collection or pick): keeps the line stack.
    void enterLine(TLDLine* line, bool track);
    void leaveLine(TLDLine* line, TPickRay* ray);
    TRenderItem* addRenderData(TRenderData* mesh, const TMatrix* matrix, TLDrawColor* colour);
    TRenderItem* addAltRenObj(TAltRenObj* marker, const TMatrix* matrix);
    TRenderItem* addCustomItem(TLDLine* item, const TMatrix* matrix);
    // Walks the sub-file into the lists; true when everything reachable is ready.
    bool addSubFile(TLDSubFile* target, const TMatrix* matrix, TLDrawColor* colour);
    // Empties the lists and walks the helper's sub-file with the colour.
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
    // The pixel rectangle (x, y from the top, width, height) of the screen extents.
    void getExtentsRect(int width, int height, int rect[4]) const;
    // The highlight state of an instance (THighlight).
    int highlightOf(const TRenderItem* item, bool markerOrCustom) const;

    // ---- Picking ----
    // Picks the helper's sub-file with the ray: the results of an earlier pick
    // are dropped, lines stamped with hiddenMark are passed over. True when
    // the ray took a hit; pickPath then addresses it.
    bool pickSubFile(TPickRay& ray, int hiddenMark);
    // Wire boxes around the items of the selection list that lie in the
    // helper's sub-file, the highlight line (with exact, only that line; else
    // its group too) in the hot colour, then the box of the whole sub-file.
    // Needs the current GL context; the GL state is left as found.
    void drawSelectionBoxes(TLDLine* highlight, bool highlightOn, bool exact);

    // ---- Owner and shown content ----
    TGLWin* ownerWin = nullptr;
    TLDSubFile* subFile = nullptr;     // the sub-file the helper shows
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
    bool sessionView = false;
    bool largeLists = false;
    bool editingPart = false;
    bool hiddenLineAware = false;
    bool transOrderDirty = true;
    bool itemsDirty = true;
    bool transHaveTextures = false;
    bool stippleNew = false;           // new instances are drawn stippled
    int libChangeSeen = -1;
    TLDrawColor* lastColour = nullptr;
    float extents[4] = {0.0f, 0.0f, 0.0f, 0.0f};   // min x, max x, min y, max y (NDC)
    int stepLimit = 0;                 // the session's current step at the top level; 0 none
    int selectionStamp = -2;           // -2 matches nothing
    int hiddenMark = -2;               // lines with this mark are skipped; -2 matches none
    int groupingStamp = -2;

    // ---- Walk state ----
    TGrowArray<TLDLine*>* pickTarget = nullptr;
    TGrowArray<TLDLine*> lineStack;    // lines entered so far
    TLDLine* selectionUnit = nullptr;
    const TMatrix* walkMatrix = nullptr;   // placement of the sub-file being walked in the top one
    TLDLine* currentLine = nullptr;
    TGrowArray<int> snapIncludePath;
    TPickRay* pickRay = nullptr;       // the ray of the running pick
    TGrowArray<TLDLine*> pickPath;     // line path of the nearest hit, top first

    // ---- Lists ----
    TOwningArray<TRenderItem> itemPool;
    int itemsInUse = 0;
    TGrowArray<TRenderItem*> transparentItems;
    TGrowArray<TRenderItem*> markers;
    TGrowArray<TRenderItem*> customItems;
    TOwningArray<TRenderBucket> buckets[bucketListCount];
    int bucketCount[bucketListCount] = {};
    TDepthSortedList transOrder;
    TGrowArray<TLDLine*> hotLines;
    std::vector<TMatrix> hotMatrices;
    bool collectDirty = true;
    int changeCounter = 0;
    std::unique_ptr<TRenderOverride> settingsOverride;

    // ---- Per-frame switches ----
    bool useVBO = false;
    int conLineMethod = 0;             // 0 plain lines, 1 vertex shader, 2 geometry shader
    bool alphaTransparency = false;
    bool edgesOn = false;
    bool conEdgesOn = false;
    bool selectionTracking = false;
    bool selectionByEdges = false;
    bool multisampling = false;
    bool lineSmoothing = false;
    bool hotTrackingAllowed = false;
    bool nestedTracking = false;
    bool animationFilter = false;
    bool groupSelection = false;       // whole groups are selection units and hot together
    bool snapInfoPickMode = false;     // region tests take SNAP_CLEAR lines as well
    int edgeCutOff = 0;                // eye-space depth beyond which edges go; 0 none

    // ---- Hot state of the frame being drawn ----
    TLDLine* hotLine = nullptr;
    bool hotIsPart = false;
    TItemGroup* hotGroup = nullptr;    // the hot line's group while it is valid in the session

    // ---- Older pick and draw state ----
    int passMark = 0;
    TLDSubFile* editedSubFile = nullptr;   // the session's sub-file (visibility bit 1)
    bool editingMode = false;
    bool pickInsideParts = false;      // a part shown on its own picks its references
    const TItemGroup* selection = nullptr;   // the session's selection (its members are selection units)
    const TMatrix* levelOffset = nullptr;    // placement of the level shown, or none

private:
    TEditManagerSession* session() const;
    void subscribeChannels();
    void reserveLists();
    void markDirty(bool redraw);
    TRenderItem* newItem(const TMatrix* matrix);
    void addToBucket(int list, TRenderItem* item);
    bool walkModel(TLDSubFile* model, const TMatrix* matrix, TLDrawColor* colour);
    bool passesFilters(const TLDLine* line, bool topLevel) const;
    void enterHotList(TLDLine* line, const TMatrix& matrix);
    bool isSelected(const TLDLine* line) const;
    bool isHotLine(const TLDLine* line) const;
    TLDrawColor* topColour() const;
    void updateStamps();
    void updateHiddenMark();
    void findHotLine(THotIntObj* hot);
    bool isSelectionUnit(const TLDLine* line) const;
    void updateItem(TRenderItem* item);

    // The passes.
    void drawPasses(THotIntObj* hot, TLDSubFileRenderHelper* nested, TLDSubFileRenderHelper* parent);
    void facePass(bool textured);
    void markerPass();
    void customItemPass(THotIntObj* hot);
    void linePass(bool conditional);
    void transparentPass(TLDSubFileRenderHelper* nested);
    void selectionBoxPass(TLDSubFileRenderHelper* parent);
    void drawFaceGroups(TRenderItem* item, bool textured, bool transparentOnly);
    void drawLineGroups(TRenderItem* item, bool conditional, int highlight);
    void bindGroupTexture(const TRenderGroup* group, const TLDrawColor* colour);
    // Front faces wound clockwise while an instance is placed mirrored.
    void setMirrored(bool mirrored);

    TLDSubFileRenderHelper* parentHelper = nullptr;   // while drawn as a nested helper
    TGLTexture* boundTexture = nullptr;               // last texture bound in a pass
    bool frontFaceMirrored = false;                    // glFrontFace is GL_CW
};
