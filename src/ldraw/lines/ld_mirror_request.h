#pragma once
// The request that the mirroring code hands to TLDLine::canTransform.
struct TMirrorRequest {
    int axis = 0;                // 1 X, 2 Y, 3 Z
    bool mirrorOri = false;      // mirror the orientation
    bool mirrorPos = false;      // mirror the position
    bool swapPart = false;       // swap the part for its counterpart
    bool allowNonParts = false;  // admit references to sub-files that are not parts
};
