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
    // Links the meta with the group and copies its global id; the meta is top
    // level exactly in the sub-file of the group's session, and only then
    // carries name, centre and layers. Unless quiet the line is marked changed.
    void syncFromGroup(TItemGroup* itemGroup, bool quiet);
    // The linked group when top level; otherwise the first alive group of the
    // group manager with the linked group's global id. Null when not linked.
    TItemGroup* getGroup() const;

    bool topLevel = false;
    int localId = 0;
    uint64_t globalId = 0;        // written in base 62; 0 for none
    TWideString name;             // top level only
    TVec3d center;                // top level only
    uint32_t layers = 1;          // bit n-1 for layer n; top level only
    bool allLayers = false;       // shown on every layer; not written
    TItemGroup* group = nullptr;  // the runtime group it stands for; not written
};
