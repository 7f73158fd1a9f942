#include "app/dialogs/items/item_props_record.h"

namespace {

// A centre this close to the position is no centre of its own.
constexpr double centreTolerance = 1e-4;

}  // namespace

bool isCentreOfItsOwn(const TVec3d& centre, const TMatrix& placement)
{
    const TVec3d position(placement.m[12], placement.m[13], placement.m[14]);
    return !centre.sameAs(position, centreTolerance);
}

const TVec3d* TItemPropsRecord::customCentreToApply() const
{
    return customCentre && isCentreOfItsOwn(centre, placement) ? &centre : nullptr;
}
