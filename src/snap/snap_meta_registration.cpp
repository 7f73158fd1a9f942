#include "snap/snap_meta_registration.h"

#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/vnk_meta_registry.h"
#include "snap/vnk_snap_clear_meta_line.h"
#include "snap/vnk_snap_incl_meta_line.h"
#include "snap/vnk_snap_shape_meta_line.h"

void registerSnapMetas()
{
    registerVornikMeta(kwSnapClear, constructVornikMeta<TVNKSnapClearMetaLine>);
    registerVornikMeta(kwSnapCyl, constructVornikMeta<TVNKSnapShapeMetaLine, miSnapCyl>);
    registerVornikMeta(kwSnapClp, constructVornikMeta<TVNKSnapShapeMetaLine, miSnapClp>);
    registerVornikMeta(kwSnapSph, constructVornikMeta<TVNKSnapShapeMetaLine, miSnapSph>);
    registerVornikMeta(kwSnapFgr, constructVornikMeta<TVNKSnapShapeMetaLine, miSnapFgr>);
    registerVornikMeta(kwSnapGen, constructVornikMeta<TVNKSnapShapeMetaLine, miSnapGen>);
    registerVornikMeta(kwSnapIncl, constructVornikMeta<TVNKSnapInclMetaLine>);
}
