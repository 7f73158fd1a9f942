#pragma once
// TSrcWinSelDrag: a session's selection dragged out of a source window, the
// window content that other windows may take. A source window it is dropped
// on moves the lines to the insertion point under the pointer; an edit view
// of the session moves them with the pointer and places them where it is
// released. A drag that ends anywhere else leaves the lines where they were.
#include "app/shell/drag_object.h"

class TEditManagerSession;

class TSrcWinSelDrag : public TDragObject {
public:
    // The session (not owned) has started dragging its selection.
    TSrcWinSelDrag(TGLWin* source, TEditManagerSession* session) : TDragObject(source), session(session) {}

    void onEnd(TGLWin* hotWin) override;
    void onDropped(TGLWin* target, int dropResult) override;
    int getKind() const override { return dkContent; }
    // The session whose selection envMan's running drag carries; null for
    // any other drag or none.
    static TEditManagerSession* runningSession();

    TEditManagerSession* session;

private:
    // Ends the session's drag without a move, unless the target finished it
    // already or the session is gone.
    void cancelRunningDrag();
};
