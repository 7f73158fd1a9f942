#pragma once
// TVNKGroupObjMetaLine: the GROUP_OBJ meta, the group membership of an object
// that is not a line: one of the end groups of a path or spring part, named by
// "refName".
#include "edit/vnk_group_meta_line.h"

class TVNKGroupObjMetaLine : public TVNKGroupMetaLine {
public:
    // Meta id 57, empty lists, no end group.
    TVNKGroupObjMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    void getDescription(TWideString& out) const override;

    TWideString refName;   // "pathStart", "pathEnd", "springStart" or "springEnd"

protected:
    int getKeywordId() const override;
    void ioExtraParams(TIniKeyList& params, bool load) override;
};
