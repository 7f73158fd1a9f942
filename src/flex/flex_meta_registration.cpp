#include "flex/flex_meta_registration.h"

#include "flex/vnk_path_point_meta_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/vnk_meta_registry.h"

void registerFlexMetas() { registerVornikMeta(kwPathPoint, constructVornikMeta<TVNKPathPointMetaLine>); }
