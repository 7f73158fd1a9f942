#pragma once
// TLDRenderWalk: what the lines and the sub-files see of a render helper
// while they are walked to be drawn or picked: the line stack, the filters
// and pick state of the walk, and the pool of instances it queues (meshes,
// markers, lines that draw themselves) in the order it meets them.
//
// The drawing itself (sorting the queued meshes into buckets, the passes, the
// session's hot and selected lines) needs the editor and the rendering core,
// which the documents must not include: it lives in TLDSubFileRenderHelper in
// the editor's folder, which derives from this class. The editor is the lowest
// layer that has all the helper needs below it (the session's selection, hot
// object, steps and interaction mode, the render manager, the GL window and
// the theme), so every layer above it that shows a sub-file can use it.
//
// Everything a line calls per line here is a plain member: the walk over a
// large model stays free of virtual calls. The one virtual call is the marker
// of a sub-file that is not ready yet, which only the drawing side can look up.
#include <vector>

#include "base/grow_array.h"
#include "base/matrix.h"
#include "base/owning_array.h"
#include "ldraw/documents/render_item.h"

class TAltRenObj;
class TLDLine;
class TLDrawColor;
class TLDSubFile;
class TPickRay;
class TRenderData;

class TLDRenderWalk {
public:
    TLDRenderWalk(const TLDRenderWalk&) = delete;
    TLDRenderWalk& operator=(const TLDRenderWalk&) = delete;
    virtual ~TLDRenderWalk();

    // Pushes the index on the snap include path (a negative index pops).
    void pushPathIndex(int index);

    // ---- Collection ----
    // Brackets one line of the walk (collection or pick): keeps the line stack.
    void enterLine(TLDLine* line, bool track);
    void leaveLine(TLDLine* line, TPickRay* ray);
    // Queues an instance of the mesh; the drawing side sorts the queued
    // meshes into its lists once the walk is over.
    TRenderItem* addRenderData(TRenderData* mesh, const TMatrix* matrix, TLDrawColor* colour);
    TRenderItem* addAltRenObj(TAltRenObj* marker, const TMatrix* matrix);
    TRenderItem* addCustomItem(TLDLine* item, const TMatrix* matrix);
    // Walks the sub-file into the lists; true when everything reachable is ready.
    bool addSubFile(TLDSubFile* target, const TMatrix* matrix, TLDrawColor* colour);

    // ---- Picking ----
    // Picks the walk's sub-file with the ray: the results of an earlier pick
    // are dropped, lines stamped with hiddenMark are passed over. True when
    // the ray took a hit; pickPath then addresses it.
    bool pickSubFile(TPickRay& ray, int hiddenMark);

    // ---- Shown content and the switches of the walk ----
    TLDSubFile* subFile = nullptr;     // the sub-file the helper shows
    bool sessionView = false;
    bool hiddenLineAware = false;
    bool stippleNew = false;           // new instances are drawn stippled
    int stepLimit = 0;                 // the session's current step at the top level; 0 none
    int selectionStamp = -2;           // -2 matches nothing
    int hiddenMark = -2;               // lines with this mark are skipped; -2 matches none
    int groupingStamp = -2;
    bool selectionTracking = false;
    bool selectionByEdges = false;
    bool nestedTracking = false;
    bool animationFilter = false;
    bool groupSelection = false;       // whole groups are selection units and hot together
    bool snapInfoPickMode = false;     // region tests take SNAP_CLEAR lines as well
    // The snap metas of every part drawn show their figures, which are
    // picked and region-tested: in snap-info pick mode, and with snap
    // information switched on in a session's view or a part bin's cell.
    bool showSnapInfo = false;
    bool selectionFollowed = false;    // the session's selection is shown (its members are selection units)

    // ---- Walk state ----
    TGrowArray<TLDLine*>* pickTarget = nullptr;
    TGrowArray<TLDLine*> lineStack;    // lines entered so far
    TLDLine* selectionUnit = nullptr;
    const TMatrix* walkMatrix = nullptr;   // placement of the sub-file being walked in the top one
    TLDLine* currentLine = nullptr;
    TGrowArray<int> snapIncludePath;
    // IDs of the snap metas the SNAP_CLEAR lines walked so far drop; a first
    // -1 drops all. Each sub-file's walk keeps its own additions.
    TGrowArray<int> snapClearedIds;
    TPickRay* pickRay = nullptr;       // the ray of the running pick
    TGrowArray<TLDLine*> pickPath;     // line path of the nearest hit, top first
    // The lines entered around the nearest hit, top first, down to the
    // innermost (a snap meta inside a part); empty when none was entered.
    // pickPath ends where the user's selection does.
    TGrowArray<TLDLine*> innerHitPath;

    // ---- Queued instances ----
    TOwningArray<TRenderItem> itemPool;
    int itemsInUse = 0;
    TGrowArray<TRenderItem*> markers;
    TGrowArray<TRenderItem*> customItems;
    TGrowArray<TLDLine*> hotLines;
    std::vector<TMatrix> hotMatrices;

    // ---- Older pick and draw state ----
    int passMark = 0;
    TLDSubFile* editedSubFile = nullptr;   // the session's sub-file (visibility bit 1)
    bool editingMode = false;
    bool pickInsideParts = false;      // a part shown on its own picks its references

protected:
    TLDRenderWalk() = default;
    TLDRenderWalk(TLDSubFile* subFile, bool sessionView, bool hiddenLineAware);

    // Queues the marker of the load state below ready that the target is in
    // (its state, or sfPrepping while its dependencies are not prepared).
    virtual void addStateMarker(int state, const TMatrix* matrix) = 0;
    // Empties the queued instances and the stacks of a walk.
    void emptyWalk();
    bool isSelected(const TLDLine* line) const;

private:
    TRenderItem* newItem(const TMatrix* matrix);
    bool walkModel(TLDSubFile* model, const TMatrix* matrix, TLDrawColor* colour);
    bool passesFilters(const TLDLine* line, bool topLevel) const;
    void enterHotList(TLDLine* line, const TMatrix& matrix);
    bool isSelectionUnit(const TLDLine* line) const;

    // The hit innerHitPath was taken for.
    const TLDLine* innerHitItem = nullptr;
    double innerHitDepth = 0.0;
};
