#pragma once
// TAltRenObj: the placeholder drawn instead of a sub-file that has no usable
// mesh (loading, being prepared, missing, failed to load or to prepare): a
// small box around the placement's origin that can be picked and boxed.
#include "render/bounding_box.h"

// Placeholder kinds.
enum TAltRenObjKind : int {
    arLoading = 0, arPrepping = 1, arMissing = 2, arLoadFail = 3, arPrepFail = 4
};

class TAltRenObj {
public:
    static constexpr int kindCount = 5;
    static constexpr double halfSize = 4.0;

    explicit TAltRenObj(int kind);

    int kind;            // TAltRenObjKind
    TBoundingBox box;    // -4 to 4 on every axis
};
