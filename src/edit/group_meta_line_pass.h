#pragma once
// TGroupMetaLinePass: the editor's side of the group metas' share of a
// sub-file's line pass. GROUP_DEF lines count only in the header and only once
// per local and global id; a GROUP_NXT applies to the next line that can be
// grouped; once the header (or, for GROUP_OBJ lines, the loop) is done every
// listed id is checked against the definitions. Definitions without members
// are dropped and needlessly high local ids packed.
#include "base/grow_array.h"
#include "edit/group_def_list.h"
#include "ldraw/documents/group_meta_pass.h"

class TLDSubFile;
class TLogFileSection;
class TVNKGroupNxtMetaLine;
class TVNKGroupObjMetaLine;

class TGroupMetaLinePass final : public TGroupMetaPass {
public:
    TGroupMetaLinePass(TLDSubFile* subFile, TLogFileSection* log) : sf(subFile), log(log) {}

    void onGroupMeta(TLDLine* line, bool inHeader) override;
    void onLine(TLDLine* line, bool inHeader) override;
    void onHeaderEnd() override;
    void finish() override;

private:
    void onGroupDef(TLDLine* line, bool inHeader);
    void onGroupNxt(TLDLine* line);
    void renumberGroups();

    TLDSubFile* sf;
    TLogFileSection* log;
    TVNKGroupNxtMetaLine* pendingGroupNxt = nullptr;
    TGroupDefList groupDefs;
    TGrowArray<int> memberCounts;   // parallel to groupDefs
    TGrowArray<TVNKGroupObjMetaLine*> groupObjs;
};
