#pragma once
// TLDSubFileRenderHelper: carries the state of one drawing or picking pass over
// a sub-file: the pass mark, the sub-file being edited and the editing modes.
#include "base/grow_array.h"
#include "base/matrix.h"

class TLDLine;
class TLDrawColor;
class TLDSubFile;
class TPickRay;

class TLDSubFileRenderHelper {
public:
    TLDSubFileRenderHelper() = default;
    virtual ~TLDSubFileRenderHelper() = default;

    // Brackets the drawing (rendering true) or picking of one line.
    void enterLine(TLDLine* line, bool rendering);
    void leaveLine(TLDLine* line, TPickRay* ray);
    // Walks a sub-file into the render lists.
    void addSubFile(TLDSubFile* subFile, const TMatrix& posOri, TLDrawColor* colour);
    // Queues an item that draws itself (drawGL) with the matrix.
    void addCustomItem(TLDLine* item, const TMatrix* posOri);

    int passMark = 0;
    TLDSubFile* editedSubFile = nullptr;
    bool editingMode = false;
    bool visibleOnly = false;
    TGrowArray<TLDLine*> lineStack;    // lines entered so far
    TGrowArray<TLDSubFile*> subFiles;  // sub-files added to the render lists
    TGrowArray<TLDLine*> customItems;
};
