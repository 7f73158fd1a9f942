#pragma once
// TLDGroupMetas: what the documents ask of the group metas (GROUP_DEF,
// GROUP_NXT, GROUP_OBJ), which are the editor's line classes: their share of
// the line pass, and what a duplicated sub-file keeps of them. The editor
// installs its implementation when it registers the group metas with the
// line factory; before that no line is a group meta, so the documents then
// have nothing to ask.
#include <memory>

#include "base/grow_array.h"

class TGroupMetaPass;
class TLDLine;
class TLDSubFile;
class TLogFileSection;

class TLDGroupMetas {
public:
    // The installed implementation; null while the group metas are not registered.
    static TLDGroupMetas* current();
    // The editor installs its implementation. The one slot of the process is
    // how the documents, below the editor, reach the group metas.
    static void install(TLDGroupMetas* groupMetas);

    // The group metas' share of one pass over the sub-file's lines,
    // reporting into the log section (null: none).
    virtual std::unique_ptr<TGroupMetaPass> newPass(TLDSubFile* subFile, TLogFileSection* log) = 0;
    // The local ids of the sub-file's own (top level) group definitions.
    virtual TGrowArray<int> topLevelGroupIds(const TLDSubFile* subFile) = 0;
    // Whether a copy of the sub-file that takes the groups of the ids along
    // takes the line: a membership meta only when it lists one of them.
    virtual bool copiesWith(const TLDLine* line, const TGrowArray<int>& groupIds) = 0;
    // The copy of a line made by a duplication: a copied definition becomes
    // a group of its own.
    virtual void onCopied(TLDLine* copy) = 0;

protected:
    ~TLDGroupMetas() = default;
};
