#pragma once
// TVNKGroupDefMetaLine: the GROUP_DEF meta in a sub-file's header that defines
// one group for the group metas of the sub-file: its local id (what GROUP_NXT
// and GROUP_OBJ list), its global id (shared by the definitions of the same
// group in other sub-files) and, for the sub-file that owns the group (top
// level), its name, centre and layers.
#include <cstdint>

#include "base/vec3d.h"
#include "ldraw/lines/vornik_meta_line.h"

class TItemGroup;

class TVNKGroupDefMetaLine : public TVornikMetaLine {
public:
    // Meta id 55; not top level, ids 0, layer 1.
    TVNKGroupDefMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    TWideString getMetaKeyword() const override;
    int ioParams(TIniKeyList& params, bool load, TLogContext* log, bool forFile) override;
    // Definitions are made by the grouping code, never by kind.
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
    bool isSelectable() const override;
    // A top level definition is copied and grouped with the lines it belongs to.
    bool isCopyable() const override;
    bool isGroupable() const override;
    bool isTransferable() const override;
    bool isNumbered() const override;

    // Sets the local id; false when it is unchanged. With mark the line is
    // marked changed.
    bool setLID(int id, bool mark);

    bool topLevel = false;
    int localId = 0;
    uint64_t globalId = 0;        // written in base 62; 0 for none
    TWideString name;             // top level only
    TVec3d center;                // top level only
    uint32_t layers = 1;          // bit n-1 for layer n; top level only
    TItemGroup* group = nullptr;  // the runtime group it stands for; not written

private:
    // One routine for reading (load) and writing the parameters.
};
