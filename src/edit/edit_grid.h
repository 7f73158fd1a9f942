#pragma once
// TEditGrid: the editing grid of a session: an origin and an orientation in the
// session sub-file's (world) coordinates. Positions shown to the user and
// stepping work in the grid's local coordinates; positions and angles snap to
// the session's current move and rotation stepping sets.
#include "base/matrix.h"
#include "base/vec3d.h"

class TEditManagerSession;

// What snapPosToStep snaps: the two axes of an edit plane, or all three.
enum TSnapPlane : int { spYZ = 0, spXZ = 1, spXY = 2, spAll = 3 };

class TEditGrid {
public:
    explicit TEditGrid(TEditManagerSession* session = nullptr) : session(session) {}

    // Recomputes the inverse orientation, the grid matrix and the identity test.
    void updateMatrices() const;
    // The grid matrix becomes m: its rotation is the orientation, its
    // translation the origin.
    void setFromMatrix(const TMatrix& m);
    // Identity orientation at the origin 0.
    void reset();
    // Origin and orientation as given; the derived members follow on use.
    void set(const TVec3d& newOrigin, const TMatrix& newOri);
    // Posts channel 76 with the session.
    void postChanged();

    // Rotates by the orientation, then adds the origin.
    TVec3d local2WorldPos(const TVec3d& pos) const;
    // Subtracts the origin, then rotates by the inverse orientation.
    TVec3d world2LocalPos(const TVec3d& pos) const;
    TMatrix local2WorldMatrix(const TMatrix& m) const;
    TMatrix world2LocalMatrix(const TMatrix& m) const;
    // m followed by the orientation, or by its inverse.
    TMatrix applyOri(const TMatrix& m) const;
    TMatrix applyInvOri(const TMatrix& m) const;

    // Rounds the axes of the plane kind (all three for spAll) to whole steps of
    // the current move set; the other axis is left alone.
    TVec3d snapPosToStep(const TVec3d& pos, int plane) const;
    // Rounds to whole steps of the current rotation set, folded into (-180, 180].
    double snapAngleToStep(double angle) const;
    // The move for step counts in an edit plane (optionally turned to world).
    TVec3d planeStepVector(int plane, int horizontal, int vertical, int depth, bool toWorld) const;
    // Count steps along one axis (optionally turned to world).
    TVec3d axisStepVector(int axis, int count, bool toWorld) const;
    // The orientation that shows the edit plane head on, then the grid's.
    TMatrix planeViewMatrix(int plane, bool flip) const;

    const TMatrix& getOri() const { return ori; }
    const TVec3d& getOrigin() const { return origin; }
    const TMatrix& getInvOri() const;
    const TMatrix& getGridMatrix() const;
    bool isAtIdentity() const;

    TEditManagerSession* session;
    TVec3d origin;
    TMatrix ori;   // orientation only; the position row is ignored

private:
    // Recomputes the derived members when a change left them stale.
    void refresh() const;
    double moveStep(int axis) const;
    double rotateStep() const;

    mutable TMatrix invOri;
    mutable TMatrix gridMatrix;
    mutable bool atIdentity = true;
    mutable bool stale = true;
};
