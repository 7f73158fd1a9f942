#include "edit/vnk_group_obj_meta_line.h"

#include "base/ini_key_list.h"
#include "ldraw/lines/ld_vocabulary.h"

TVNKGroupObjMetaLine::TVNKGroupObjMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TVNKGroupMetaLine(file, text, subFile, miGroupObj)
{
}

void TVNKGroupObjMetaLine::getDescription(TWideString& out) const { out = TWideString(); }

int TVNKGroupObjMetaLine::getKeywordId() const { return kwGroupObj; }

void TVNKGroupObjMetaLine::ioExtraParams(TIniKeyList& params, bool load)
{
    params.strIO(load, "refName", refName, TWideString());
}
