#pragma once
// TPickRay: the pick context of the ray under the pointer; it keeps the nearest
// hit and the transform stack of the placed lines being tested.
#include "base/grow_array.h"
#include "base/matrix.h"

class TLDLine;

class TPickRay {
public:
    void pushTransform(const TMatrix& posOri, bool flag);
    void popTransform();

    TGrowArray<TMatrix> transforms;
    TLDLine* hitItem = nullptr;
    int hitId = -1;
    double hitDistance = -1.0;
};
