/*
 * Answers what the documents ask about group metas, through one static object handed to
 * TLDGroupMetas. Each method looks at a line's meta id before casting it, so only lines of the
 * matching kind are read as group metas.
 */
#include "edit/editor_group_metas.h"

#include "base/number_helpers.h"
#include "edit/group_meta_line_pass.h"
#include "edit/vnk_group_def_meta_line.h"
#include "edit/vnk_group_meta_line.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_vocabulary.h"

void TEditorGroupMetas::install()
{
    static TEditorGroupMetas groupMetas;
    TLDGroupMetas::install(&groupMetas);
}

std::unique_ptr<TGroupMetaPass> TEditorGroupMetas::newPass(TLDSubFile* subFile, TLogFileSection* log)
{
    return std::make_unique<TGroupMetaLinePass>(subFile, log);
}

TGrowArray<int> TEditorGroupMetas::topLevelGroupIds(const TLDSubFile* subFile)
{
    TGrowArray<int> ids;
    for (int i = 0; i < subFile->lineCount; i++) {
        const TLDLine* line = subFile->getLine(i);
        if (line->state != lsActive || line->getMetaId() != miGroupDef) continue;
        const auto* definition = static_cast<const TVNKGroupDefMetaLine*>(line);
        if (definition->topLevel) ids.add(definition->localId);
    }
    return ids;
}

bool TEditorGroupMetas::copiesWith(const TLDLine* line, const TGrowArray<int>& groupIds)
{
    const int metaId = line->getMetaId();
    // Lines of other kinds go along whatever the ids are; these two go only when they name one of
    // the given groups.
    if (metaId != miGroupNxt && metaId != miGroupObj) return true;
    return static_cast<const TVNKGroupMetaLine*>(line)->hasAnyId(groupIds);
}

void TEditorGroupMetas::onCopied(TLDLine* copy)
{
    // A copied definition gets a random global id of its own, so it does not share the one of its
    // source.
    if (copy->getMetaId() == miGroupDef) rand64(static_cast<TVNKGroupDefMetaLine*>(copy)->globalId);
}
