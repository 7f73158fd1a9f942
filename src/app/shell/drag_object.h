#pragma once
// TDragObject: what the user drags out of one window onto another (a part of
// the part bin, the selection of an edit view). The window that starts the
// drag makes it and hands it to envMan, which owns it while the drag lasts,
// keeps its target up to date with the window under the pointer, and tells it
// how the drag ended: dropped on a window that took it, or ended without a
// drop (released over nothing that takes it, cancelled, or cut short by a
// dialog). Either way the object is deleted right after it was told.
class TGLWin;

// What an object drag carries: a part (the part bin's and the source
// window's part lines) or other window content (a dragged selection).
enum TDragKind : int { dkNone = 0, dkPart = 1, dkContent = 2 };

class TDragObject {
public:
    explicit TDragObject(TGLWin* source) : source(source) {}
    TDragObject(const TDragObject&) = delete;
    TDragObject& operator=(const TDragObject&) = delete;
    virtual ~TDragObject() = default;

    // The drag ended without a drop; hotWin is the window under the pointer
    // (null for none).
    virtual void onEnd(TGLWin* hotWin) = 0;
    // The target took the object; dropResult is what its drop handler answered.
    virtual void onDropped(TGLWin* target, int dropResult) = 0;
    // TDragKind.
    virtual int getKind() const { return dkNone; }

    // The window under the pointer during the drag; it becomes envMan's drag
    // window.
    void setTarget(TGLWin* win);
    // A window that goes away is neither source nor target any more.
    void forgetWin(const TGLWin* win);

    TGLWin* source;            // not owned; null once it went away
    TGLWin* target = nullptr;  // not owned
};
