#pragma once
// TPartDragObject: a part dragged over the windows, to be dropped into an
// edit view: a part line (the part it references) or a part named by its
// file name. While it is over an edit view the view's session places the
// part there as its work part; a drop inserts it.
#include <memory>

#include "app/drag_object.h"
#include "edit/work_part.h"

class TLDLine;
class TWideString;

class TPartDragObject : public TDragObject {
public:
    TPartDragObject(TGLWin* source, const TWorkPart& part);
    // The part of the line; null when the line names no part that can be
    // placed.
    static std::unique_ptr<TPartDragObject> fromLine(TGLWin* source, TLDLine* line);
    // The library's part of the name; null when the library has none.
    static std::unique_ptr<TPartDragObject> fromName(TGLWin* source, const TWideString& name);

    // The view the part left or was dropped in has ended its placement
    // already: nothing is left to undo.
    void onEnd(TGLWin*) override {}
    void onDropped(TGLWin*, int) override {}
    int getKind() const override { return dkPart; }

    TWorkPart part;
};
