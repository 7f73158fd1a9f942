#pragma once
// TPartDragObject: a part dragged over the windows, to be dropped into an
// edit view or a source window. While it is over one of them the session
// shown there takes the part as its work part and places it, in the view at
// the pointer, in the source window at the row under the pointer; a drop
// inserts it. Whatever starts the drag names the part: a part line (the
// part it references) or a part by name.
#include "app/shell/drag_object.h"
#include "edit/work_part.h"

class TPartDragObject : public TDragObject {
public:
    TPartDragObject(TGLWin* source, const TWorkPart& part) : TDragObject(source), part(part) {}

    // The view the part left or was dropped in has ended its placement
    // already: nothing is left to undo.
    void onEnd(TGLWin*) override {}
    void onDropped(TGLWin*, int) override {}
    int getKind() const override { return dkPart; }

    TWorkPart part;
};
