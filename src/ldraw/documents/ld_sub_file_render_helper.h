#pragma once
// TLDSubFileRenderHelper: carries the state of one drawing or picking pass over
// a sub-file: the pass mark, the sub-file being edited and the editing modes.
#include "base/grow_array.h"
#include "base/matrix.h"

class TItemGroup;
class TLDLine;
class TLDrawColor;
class TLDSubFile;
class TPickRay;

class TLDSubFileRenderHelper {
public:
    TLDSubFileRenderHelper() = default;
    virtual ~TLDSubFileRenderHelper() = default;

    // Brackets the drawing (rendering true) or picking of one line. Leaving a
    // line inside which the ray took a nearer hit stores the line stack as the
    // path of that hit.
    void enterLine(TLDLine* line, bool rendering);
    void leaveLine(TLDLine* line, TPickRay* ray);
    // Walks a sub-file into the render lists.
    void addSubFile(TLDSubFile* subFile, const TMatrix& posOri, TLDrawColor* colour);
    // Queues an item that draws itself (drawGL) with the matrix.
    void addCustomItem(TLDLine* item, const TMatrix* posOri);

    // Picks the helper's sub-file with the ray: the results of an earlier pick
    // are dropped, lines stamped with hiddenMark are passed over. True when
    // the ray took a hit; pickPath then addresses it.
    bool pickSubFile(TPickRay& ray, int hiddenMark);
    // Wire boxes around the items of the selection list that lie in the
    // helper's sub-file, the highlight line (with exact, only that line; else
    // its group too) in the hot colour, then the box of the whole sub-file.
    // Needs the current GL context; the GL state is left as found.
    void drawSelectionBoxes(TLDLine* highlight, bool highlightOn, bool exact);

    int passMark = 0;
    TLDSubFile* editedSubFile = nullptr;   // the session's sub-file (visibility bit 1)
    bool editingMode = false;
    bool visibleOnly = false;
    TGrowArray<TLDLine*> lineStack;    // lines entered so far
    TGrowArray<TLDSubFile*> subFiles;  // sub-files added to the render lists
    TGrowArray<TLDLine*> customItems;

    // ---- Picking and selection boxes ----
    TLDSubFile* subFile = nullptr;     // the sub-file the helper shows
    TPickRay* pickRay = nullptr;       // the ray of the running pick
    TGrowArray<TLDLine*> pickPath;     // line path of the nearest hit, top first
    int hiddenMark = -2;               // lines with this mark are skipped; -2 matches none
    int stepLimit = 0;                 // the session's current step at the top level; 0 none
    bool pickInsideParts = false;      // a part shown on its own picks its references
    bool snapInfoPickMode = false;     // region tests take SNAP_CLEAR lines as well
    const TItemGroup* selection = nullptr;   // the session's selection
    TMatrix viewMatrix;                // model to eye
    const TMatrix* levelOffset = nullptr;    // placement of the level shown, or none
};
