#pragma once
// TAltRenObj: the marker drawn instead of a sub-file that has no usable mesh
// (loading, being prepared, missing, failed to load or to prepare): three
// axis lines through the placement's origin inside a small box that can be
// picked and boxed. The library manager makes one per kind and shares it.
// Its box is model data (bounds and picking use it); its colour comes from the
// GUI theme and its display list is OpenGL work, both reached through the
// rendering core's TLDRenderer, as a colour record makes itself current.
#include <cstdint>

#include "base/bounding_box.h"
#include "base/vec4f.h"

// Marker kinds.
enum TAltRenObjKind : int {
    arLoading = 0, arPrepping = 1, arMissing = 2, arLoadFail = 3, arPrepFail = 4
};

class TAltRenObj {
public:
    static constexpr int kindCount = 5;
    static constexpr double halfSize = 4.0;

    // The colour of the kind comes from the GUI theme.
    explicit TAltRenObj(int kind);
    TAltRenObj(const TAltRenObj&) = delete;
    TAltRenObj& operator=(const TAltRenObj&) = delete;

    // Draws the marker at the current matrix in the colour given (its own,
    // or a highlight); the display list is compiled on first use. GUI thread,
    // context current.
    void drawGL(const TVec4f& drawColour);
    // Deletes the display list (context current); the next draw compiles it again.
    void releaseGL();

    int kind;              // TAltRenObjKind
    TBoundingBox box;      // -4 to 4 on every axis
    // Kept for the rendering core, which compiles and deletes the list.
    uint32_t displayList = 0;
    bool rebuild = true;
    TVec4f colour;
};
