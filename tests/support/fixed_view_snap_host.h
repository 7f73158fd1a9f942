#pragma once
// The view as the snap matcher sees it, stood in for by a fixed camera, a
// pointer ray through two model points, and the instances a render helper
// would queue, made by hand. Nothing is selected and no slide step applies
// unless a test says otherwise.
#include <cmath>
#include <memory>

#include "base/matrix.h"
#include "base/vec3d.h"
#include "ldraw/documents/ld_render_walk.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/render_item.h"
#include "snap/snap_search_host.h"

namespace vornik::test {

// The instances a render helper queues, made by hand.
class TQueuedWalk : public TLDRenderWalk {
public:
    TRenderItem* queue(TLDSubFile* part, const TMatrix& placement, TLDLine* owner)
    {
        itemPool.add(std::make_unique<TRenderItem>());
        TRenderItem* item = itemPool[itemsInUse++];
        item->renderData = part->renderData.get();
        item->localMatrix = placement;
        item->ownerLine = owner;
        return item;
    }

protected:
    void addStateMarker(int, const TMatrix*) override {}
};

class TFixedViewSnapHost : public TSnapSearchHost {
public:
    // The camera at the eye looking along the direction, model Y pointing
    // down on the screen.
    void look(const TVec3d& eye, const TVec3d& direction)
    {
        const TVec3d z = -direction.normalized();
        TVec3d up(0.0, -1.0, 0.0);
        if (std::fabs(up.dot(z)) > 0.9) up = TVec3d(1.0, 0.0, 0.0);
        const TVec3d x = up.cross(z).normalized();
        const TVec3d y = z.cross(x);
        view = TMatrix();
        view.setOriCols(x, y, z);
        TVec3d moved = -eye;
        moved.rotate(view);
        view[12] = moved.x;
        view[13] = moved.y;
        view[14] = moved.z;
    }
    // The pointer's ray from the first model point through the second.
    void pointThrough(const TVec3d& nearPoint, const TVec3d& farPoint)
    {
        nearEye = nearPoint;
        farEye = farPoint;
        nearEye.transform(view);
        farEye.transform(view);
    }

    void refreshCamera() override {}
    const TMatrix& modelToEye() const override { return view; }
    void pointerRay(TVec3d& nearPoint, TVec3d& farPoint) const override
    {
        nearPoint = nearEye;
        farPoint = farEye;
    }
    void pixelSpread(double& nearSpread, double& farSpread) const override
    {
        nearSpread = pixelNear;
        farSpread = pixelFar;
    }
    TLDRenderWalk* candidateWalk() const override { return &walk; }
    int candidateStamp() const override { return stamp; }
    int selectionStamp() const override { return -1; }
    void flattenSelection(TPlacedLineList&) const override {}
    TLDSubFile* workPartSubFile() const override { return workPart; }
    double slideStep() const override { return slide; }

    TMatrix view;
    TVec3d nearEye;
    TVec3d farEye;
    mutable TQueuedWalk walk;
    int stamp = 1;
    TLDSubFile* workPart = nullptr;
    double slide = 0.0;   // 0: a sliding pair follows the pointer freely
    // The pointer's pixel on the near and the far clip plane; 0: none.
    double pixelNear = 0.0;
    double pixelFar = 0.0;
};

}  // namespace vornik::test
