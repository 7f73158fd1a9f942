#pragma once
// TSnapSearchHost: what the snap matcher needs of the view that owns it. The
// view lies above the snapping layer, so it hands these over through this
// interface: its camera, the pointer's ray, the instances its render helper
// queued, and of the session the moving parts and the slide stepping.
#include "base/matrix.h"
#include "base/vec3d.h"

class TLDRenderWalk;
class TLDSubFile;
class TPlacedLineList;

class TSnapSearchHost {
public:
    virtual ~TSnapSearchHost() = default;

    // Brings the camera up to date when it is stale.
    virtual void refreshCamera() = 0;
    // The model-to-eye matrix.
    virtual const TMatrix& modelToEye() const = 0;
    // The points under the pointer on the near and the far clip plane, in
    // eye space.
    virtual void pointerRay(TVec3d& nearPoint, TVec3d& farPoint) const = 0;
    // How far apart the rays of two neighbouring window pixels lie on the
    // near and on the far clip plane (LDraw units): the pointer tells no
    // finer than that. 0 where the view has no pixels.
    virtual void pixelSpread(double& nearSpread, double& farSpread) const = 0;
    // The walk whose queued instances are the candidates, null when none,
    // and a stamp that changes whenever its instances or the snap items of
    // the prepared sub-files may have changed.
    virtual TLDRenderWalk* candidateWalk() const = 0;
    virtual int candidateStamp() const = 0;
    // The session's selection stamp: its member lines carry it, and every
    // change of the selection renews it.
    virtual int selectionStamp() const = 0;
    // The selection's reference lines with colour, through nested groups,
    // each with its absolute placement.
    virtual void flattenSelection(TPlacedLineList& out) const = 0;
    // The sub-file of the work part being placed, null when none.
    virtual TLDSubFile* workPartSubFile() const = 0;
    // The slide step in LDraw units while dragged positions snap to the move
    // stepping, else 0.
    virtual double slideStep() const = 0;
};
