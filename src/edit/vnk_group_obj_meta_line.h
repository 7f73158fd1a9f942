#pragma once
// TVNKGroupObjMetaLine: the GROUP_OBJ meta, the group membership of an object
// that is not a line: one of the end groups of a path or spring part, named by
// "refName".
#include "edit/vnk_group_meta_line.h"

class TItemGroup;

class TVNKGroupObjMetaLine : public TVNKGroupMetaLine {
public:
    // Meta id 57, empty lists, no end group.
    TVNKGroupObjMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    void getDescription(TWideString& out) const override;
    // The end group named by refName for the session of the meta's sub-file,
    // cached once found; false, with a warning, when there is none.
    bool getEndGroup(TItemGroup*& out);

    TWideString refName;   // "pathStart", "pathEnd", "springStart" or "springEnd"
    TItemGroup* endGroup = nullptr;   // resolved end group; not written

protected:
    int getKeywordId() const override;
    void ioExtraParams(TIniKeyList& params, bool load) override;
};
