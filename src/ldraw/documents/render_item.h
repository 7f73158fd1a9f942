#pragma once
// TRenderItem: one instance queued by a render helper: a mesh, a marker or a
// line that draws itself, with its placement, its colour and the lines it is
// reached through (for highlighting and picking).
#include <cstdint>

#include "base/matrix.h"

class TAltRenObj;
class TLDLine;
class TLDrawColor;
class TLDRenderWalk;
class TRenderData;

class TRenderItem {
public:
    // Empties the item for its next use from the pool.
    void reset();
    // The drawn object's box in its own space; null when it has none.
    const class TBoundingBox* getBox() const;

    TLDRenderWalk* helper = nullptr;
    TRenderData* renderData = nullptr;
    TAltRenObj* marker = nullptr;
    TLDLine* customObject = nullptr;
    TLDLine* currentLine = nullptr;      // the leaf line walked when queued
    TMatrix localMatrix;
    TLDrawColor* colour = nullptr;       // null: inherited
    TLDLine* ownerLine = nullptr;        // the selection unit it is reached through
    const int* selectionStamp = nullptr; // the helper's
    TMatrix worldMatrix;                 // local x view
    float depth = 0.0f;                  // eye-space z of the box centre
    bool edgesVisible = true;
    bool visible = true;
    bool stippled = false;
};
