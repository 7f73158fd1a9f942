#pragma once
// TEditorGroupMetas: the editor's side of what the documents ask of its group
// metas; installed with the group metas' registration (registerGroupMetas).
#include "ldraw/documents/ld_group_metas.h"

class TEditorGroupMetas final : public TLDGroupMetas {
public:
    // Installs the one implementation.
    static void install();

    std::unique_ptr<TGroupMetaPass> newPass(TLDSubFile* subFile, TLogFileSection* log) override;
    TGrowArray<int> topLevelGroupIds(const TLDSubFile* subFile) override;
    bool copiesWith(const TLDLine* line, const TGrowArray<int>& groupIds) override;
    void onCopied(TLDLine* copy) override;
};
