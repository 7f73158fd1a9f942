#pragma once
// TRotCtrl: turns pointer drags into an orientation. The owner starts a drag
// with beginDrag, feeds pointer positions to drag and reads the matrix after
// calling updateMatrix while dirty.
#include "base/matrix.h"
#include "base/rect.h"

class TRotCtrl {
public:
    TRotCtrl() = default;
    TRotCtrl(const TRotCtrl&) = default;
    TRotCtrl& operator=(const TRotCtrl&) = default;
    virtual ~TRotCtrl() = default;

    // Rebuilds matrix and inverse from the controller's own state; clears dirty.
    virtual void updateMatrix() = 0;
    // Back to the controller's starting orientation.
    virtual void reset() = 0;
    // Starts a drag at a window position inside the viewport (y from the bottom).
    virtual void beginDrag(int x, int y, const TRect& viewport) = 0;
    // Follows the pointer to a new window position.
    virtual void drag(int x, int y) = 0;
    // Takes the orientation of the matrix.
    virtual void setOrientation(const TMatrix& m) = 0;

    // The orientation, brought up to date first.
    const TMatrix& getMatrix();

    bool dirty = true;
    TMatrix matrix;    // the orientation
    TMatrix inverse;   // its transpose
};
