#pragma once
// TSnapMatchContext: the record of one pair of snap items while the search
// tests it (the working context), or of the best pair found so far: the
// pair, its matrices in model space, how their axes meet, the axial offsets
// at which the moving item may sit on the candidate and the score.
//
// Offsets along an axis are hundredths of an LDraw unit: the position of the
// moving item's start relative to the candidate's start along the
// candidate's axis.
#include "base/bounding_box.h"
#include "base/grow_array.h"
#include "base/matrix.h"
#include "base/vec3d.h"

class TRenderItem;
class TSnapInfo;
class TSnapMatcher;
struct TMovingSnapPoint;

// A closed range of offsets.
struct TSnapInterval {
    int low;
    int high;
};

class TSnapMatchContext {
public:
    // Stand-in bounds of a side that nothing limits.
    static constexpr int openOffset = 99999;

    // The candidate item and the instance it belongs to; the candidate box
    // and matrix are computed again at the next read.
    void setCandidate(const TSnapInfo* item, TRenderItem* renderItem);
    // The moving point of the next pair: no offsets allowed yet, the moving
    // and candidate matrices computed again at the next read.
    void setMovingPoint(const TMovingSnapPoint* point);

    // The moving point's absolute matrix times the moving placement.
    const TMatrix& getMovingMatrix();
    // The candidate item's placement times its instance's placement.
    const TMatrix& getCandidateMatrix();
    // The candidate item's bounding shape in view space.
    const TBoundingBox& getCandidateBox();
    // The middle of the box of the candidate's part in view space; false
    // when the instance has no box.
    bool getCandidatePartMiddle(TVec3d& middle);

    // Adds [low, high] when it is not empty.
    void addInterval(int low, int high);
    // Every allowed interval cut to [low, high], the empty ones dropped;
    // whether any is left.
    bool clampIntervals(int low, int high);
    // Takes the open range (low, high) out of every interval; the end points
    // stay allowed.
    void subtractInterval(int low, int high);
    // The offset at which the moving item goes: with slide, the pointer's
    // wish (in whole slide steps when the context has a step, counted from
    // the reference offsets); without, flush with the nearer end. Moved into
    // the nearest allowed interval, then by the extra offset.
    int chooseOffset(bool slide, int movingRef, int candidateRef, int movingLength, int candidateLength) const;

    bool hasResult = false;
    bool candidateBoxDirty = true;
    bool movingMatrixDirty = true;
    bool candidateMatrixDirty = true;
    bool candidatePartMiddleDirty = true;
    bool candidatePartBoxed = false;
    TVec3d candidatePartMiddle;
    TBoundingBox candidateBox;
    TMatrix movingMatrix;
    TMatrix candidateMatrix;
    TSnapMatcher* matcher = nullptr;
    const TSnapInfo* candidateItem = nullptr;
    TRenderItem* candidateRenderItem = nullptr;
    const TMovingSnapPoint* movingPoint = nullptr;
    double axisAngle = 0.0;
    bool flipped = false;
    int desiredOffset = 0;
    int extraOffset = 0;
    TGrowArray<TSnapInterval> allowedOffsets;
    // How far the pair's placement lies from the pointer on the face it
    // stands on, and how far along the pointer's ray (LDraw units).
    double distance = 0.0;
    double depth = 0.0;
    double tieValue = 0.0;
    // Whether the pair's placement lies under the pointer (within half a
    // stud's pitch of it), and whether it puts the moving parts behind the
    // candidate's part, on its side away from the camera.
    bool underPointer = true;
    bool behind = false;
    // The slide step in hundredths; 0 lets a sliding item follow the pointer.
    int slideStep = 0;
};
