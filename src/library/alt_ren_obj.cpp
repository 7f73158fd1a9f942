#include "library/alt_ren_obj.h"

#include "library/ld_renderer.h"

TAltRenObj::TAltRenObj(int kind) : kind(kind), colour(TLDRenderer::markerColour(kind))
{
    box.addPoint(TVec3d(-halfSize, -halfSize, -halfSize));
    box.addPoint(TVec3d(halfSize, halfSize, halfSize));
}

void TAltRenObj::drawGL(const TVec4f& drawColour) { TLDRenderer::drawMarker(*this, drawColour); }

void TAltRenObj::releaseGL()
{
    TLDRenderer::releaseMarker(*this);
    displayList = 0;
    rebuild = true;
}
