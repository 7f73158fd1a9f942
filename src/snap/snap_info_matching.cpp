// How snap info items pair with one another. Until the pairing rules are in
// place no pair fits, so parts snap only to the grid.
#include "snap/snap_info_clp.h"
#include "snap/snap_info_cyl.h"
#include "snap/snap_info_fgr.h"
#include "snap/snap_info_gen.h"

bool TSnapInfo::getRotationStep(const TSnapMatchContext&, double&) const { return false; }

bool TSnapInfoCyl::matchShape(const TSnapSweepRegion&, TSnapMatchContext&, TSnapMatchContext&) const
{
    return false;
}
bool TSnapInfoCyl::calcSnapMatrix(TSnapMatchContext&, TMatrix&) const { return false; }
bool TSnapInfoCyl::getRotationStep(const TSnapMatchContext&, double&) const { return false; }

bool TSnapInfoClp::matchShape(const TSnapSweepRegion&, TSnapMatchContext&, TSnapMatchContext&) const
{
    return false;
}
bool TSnapInfoClp::calcSnapMatrix(TSnapMatchContext&, TMatrix&) const { return false; }

bool TSnapInfoFgr::matchShape(const TSnapSweepRegion&, TSnapMatchContext&, TSnapMatchContext&) const
{
    return false;
}
bool TSnapInfoFgr::calcSnapMatrix(TSnapMatchContext&, TMatrix&) const { return false; }

bool TSnapInfoGen::matchShape(const TSnapSweepRegion&, TSnapMatchContext&, TSnapMatchContext&) const
{
    return false;
}
bool TSnapInfoGen::calcSnapMatrix(TSnapMatchContext&, TMatrix&) const { return false; }
