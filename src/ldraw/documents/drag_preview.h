#pragma once
// TDragPreview: the lines of a generated part (a path or a spring) that the
// user is dragging in its editing session, and the move they are shown with,
// so that the part is shaped as if they stood there before they are dropped.
// The editing session sets it on the GUI thread; the part's render
// preparation, on a worker, takes the latest state under the lock.
#include <mutex>
#include <vector>

#include "base/matrix.h"

class TLDLine;

// One state of the drag: no lines when nothing is dragged.
struct TDraggedLines {
    std::vector<const TLDLine*> lines;
    TMatrix move;

    // The placement the part is shaped with: the line's own, moved when it
    // is dragged.
    TMatrix placed(const TLDLine* line, const TMatrix& posOri) const;
    bool operator==(const TDraggedLines& other) const;
};

class TDragPreview {
public:
    // GUI thread: the lines now dragged and their move; no lines ends the drag.
    void show(const TDraggedLines& dragged);
    // GUI thread: whether the part was last shaped with another state than
    // the one shown last, so that it is to be prepared again.
    bool outdated() const;
    // The part's preparation: the latest state, which the part is now shaped
    // with.
    TDraggedLines take();

private:
    mutable std::mutex lock;
    TDraggedLines latest;
    unsigned latestStamp = 0;
    unsigned takenStamp = 0;
};
