#include "edit/group_meta_registration.h"

#include "edit/vnk_group_def_meta_line.h"
#include "edit/vnk_group_nxt_meta_line.h"
#include "edit/vnk_group_obj_meta_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/vnk_meta_registry.h"

namespace {

template <class TMeta>
TLDLine* create(TLDLine::TArenaPlace* place, TLDFile* file, const TWideString& text, TLDSubFile* subFile)
{
    return makeLine<TMeta>(place, file, text, subFile);
}

}  // namespace

void registerGroupMetas()
{
    registerVornikMeta(kwGroupDef, create<TVNKGroupDefMetaLine>);
    registerVornikMeta(kwGroupNxt, create<TVNKGroupNxtMetaLine>);
    registerVornikMeta(kwGroupObj, create<TVNKGroupObjMetaLine>);
}
