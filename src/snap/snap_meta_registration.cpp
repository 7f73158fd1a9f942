#include "snap/snap_meta_registration.h"

#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/vnk_meta_registry.h"
#include "snap/vnk_snap_clear_meta_line.h"
#include "snap/vnk_snap_incl_meta_line.h"
#include "snap/vnk_snap_shape_meta_line.h"

namespace {

// One constructor per shape keyword; the shape is the line's meta id.
template <int metaId>
TLDLine* createShape(TLDLine::TArenaPlace* place, TLDFile* file, const TWideString& text, TLDSubFile* subFile)
{
    return makeLine<TVNKSnapShapeMetaLine>(place, file, text, subFile, metaId);
}

TLDLine* createClear(TLDLine::TArenaPlace* place, TLDFile* file, const TWideString& text, TLDSubFile* subFile)
{
    return makeLine<TVNKSnapClearMetaLine>(place, file, text, subFile);
}

TLDLine* createIncl(TLDLine::TArenaPlace* place, TLDFile* file, const TWideString& text, TLDSubFile* subFile)
{
    return makeLine<TVNKSnapInclMetaLine>(place, file, text, subFile);
}

}  // namespace

void registerSnapMetas()
{
    registerVornikMeta(kwSnapClear, createClear);
    registerVornikMeta(kwSnapCyl, createShape<miSnapCyl>);
    registerVornikMeta(kwSnapClp, createShape<miSnapClp>);
    registerVornikMeta(kwSnapSph, createShape<miSnapSph>);
    registerVornikMeta(kwSnapFgr, createShape<miSnapFgr>);
    registerVornikMeta(kwSnapGen, createShape<miSnapGen>);
    registerVornikMeta(kwSnapIncl, createIncl);
}
