/*
 * Collects a sub-file's group metas while its lines are walked and resolves the ids they list
 * against the definitions found so far. Control comes in a fixed order: onGroupMeta and onLine
 * during the walk, onHeaderEnd once the header is over, finish after the last line. A GROUP_NXT
 * waits in pendingGroupNxt between its own line and the line it applies to. The resolving calls
 * share groupDefs and memberCounts, and finish reads those counts to decide which definitions stay
 * before it looks at the numbering.
 */
#include "edit/group_meta_line_pass.h"

#include "base/log_file_section.h"
#include "base/logger.h"
#include "base/text_helpers.h"
#include "edit/vnk_group_def_meta_line.h"
#include "edit/vnk_group_nxt_meta_line.h"
#include "edit/vnk_group_obj_meta_line.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/line_correction.h"

namespace {

void reportGroupRule(TLogFileSection* log, int level, const char* text)
{
    logText(log, level, text);
}

// The line leaves the document, which the user is told among the load's
// corrections: the file counts as changed from then on.
void dropGroupMeta(TLDLine* line)
{
    line->setRemoved(true, true, false);
    if (line->file) line->file->noteCorrection(lcGroupMeta);
}

}  // namespace

void TGroupMetaLinePass::onGroupMeta(TLDLine* line, bool inHeader)
{
    switch (line->getMetaId()) {
    case miGroupDef: onGroupDef(line, inHeader); break;
    case miGroupNxt: onGroupNxt(line); break;
    // Only collected here; finish resolves these once the walk has gathered the definitions.
    case miGroupObj: groupObjs.add(static_cast<TVNKGroupObjMetaLine*>(line)); break;
    default: break;
    }
}

void TGroupMetaLinePass::onGroupDef(TLDLine* line, bool inHeader)
{
    auto* definition = static_cast<TVNKGroupDefMetaLine*>(line);
    if (!inHeader) {
        reportGroupRule(log, logLevelError, "GROUP_DEF meta's are only allowed in the header, dropping this one.");
        dropGroupMeta(line);
        return;
    }
    // Both ids are tested before the definition is listed, so it cannot match itself. With local
    // ids 0 and 3 listed, another 3 ends here and the first one keeps its slot.
    if (groupDefs.indexOfLid(definition->localId) >= 0) {
        if (logAdmits(logLevelWarning)) {
            logMsg(log, logLevelWarning, "Duplicate GROUP_DEF meta encountered (localID=%i), ignoring this one.",
                   definition->localId);
        }
        // Unlike dropGroupMeta this notes no correction on the file; the line just stays out of
        // groupDefs, so no id resolves to it.
        line->state = lsIgnored;
        return;
    }
    if (groupDefs.indexOfGid(definition->globalId) >= 0) {
        if (logAdmits(logLevelWarning)) {
            logMsg(log, logLevelWarning, "Duplicate GROUP_DEF meta encountered (globalID=%s), ignoring this one.",
                   uint64ToBase62(definition->globalId).toUTF8().c_str());
        }
        line->state = lsIgnored;
        return;
    }
    // Both lists grow together, which keeps memberCounts[i] the count of groupDefs[i]; adding to
    // one alone would shift the counts onto other definitions.
    groupDefs.add(definition);
    memberCounts.add(0);
}

void TGroupMetaLinePass::onGroupNxt(TLDLine* line)
{
    if (pendingGroupNxt) {
        reportGroupRule(log, logLevelError,
                        "GROUP_NXT meta encountered while still processing the previous one, dropping the previous "
                        "one.");
        dropGroupMeta(pendingGroupNxt);
    }
    pendingGroupNxt = static_cast<TVNKGroupNxtMetaLine*>(line);
}

void TGroupMetaLinePass::onLine(TLDLine* line, bool inHeader)
{
    // A line that is inactive or cannot be grouped leaves the meta waiting, so it still reaches
    // the next line that qualifies.
    if (!pendingGroupNxt || line->state != lsActive || !line->isGroupable()) return;
    line->setGroupNxtMeta(pendingGroupNxt);
    // In the header the definition it points to may still come; the end of the
    // header resolves it (onHeaderEnd).
    if (!inHeader) pendingGroupNxt->resolveIds(groupDefs, memberCounts, log);
    pendingGroupNxt = nullptr;
}

// A GROUP_NXT in front of a top level GROUP_DEF may name definitions that
// follow it, so the header's GROUP_NXT metas are resolved once the header ends.
void TGroupMetaLinePass::onHeaderEnd()
{
    for (int i = 0; i < groupDefs.count; i++) {
        auto* meta = static_cast<TVNKGroupNxtMetaLine*>(groupDefs[i]->getGroupNxtMeta());
        if (meta) meta->resolveIds(groupDefs, memberCounts, log);
    }
}

void TGroupMetaLinePass::finish()
{
    // This must run before the counts are read: a group whose members are named by GROUP_OBJ lines
    // alone would otherwise still stand at 0 and lose its definition.
    for (TVNKGroupObjMetaLine* meta : groupObjs) meta->resolveIds(groupDefs, memberCounts, log);
    for (int i = 0; i < groupDefs.count; i++) {
        TVNKGroupDefMetaLine* definition = groupDefs[i];
        if (memberCounts[i] > 0 || definition->topLevel) continue;
        if (log) log->lineNo = definition->index + 1;
        if (logAdmits(logLevelWarning)) {
            logMsg(log, logLevelWarning,
                   "GROUP_DEF with lid %i has no members inside this subfile, dropping the definition.",
                   definition->localId);
        }
        dropGroupMeta(definition);
    }
    if (log) log->lineNo = 0;
    renumberGroups();
}

// Local ids only need to be unique within the sub-file; ids far above the
// number of definitions (left by deleted groups) are packed to 0, 1, 2 ...
void TGroupMetaLinePass::renumberGroups()
{
    int highest = -1;
    for (const TVNKGroupDefMetaLine* definition : groupDefs) {
        if (definition->localId > highest) highest = definition->localId;
    }
    // With three definitions the limit is 6: a highest id of 6 leaves the numbering alone, 7
    // renumbers all three.
    if (groupDefs.isEmpty() || highest <= 2 * groupDefs.count) return;
    reportGroupRule(log, logLevelProgress,
                    "Renumbering local group IDs, as they seem to be unnecessarily high valued.");
    TGrowArray<int> oldIds;
    TGrowArray<int> newIds;
    for (int i = 0; i < groupDefs.count; i++) {
        // The old id is read before setLID overwrites it. Ids 4, 9 and 30 give the pairs 4 to 0, 9
        // to 1 and 30 to 2, which the loop below applies to the lines that refer to them.
        oldIds.add(groupDefs[i]->localId);
        newIds.add(i);
        groupDefs[i]->setLID(i, true);
    }
    for (int i = 0; i < sf->lineCount; i++) {
        TLDLine* line = sf->getLine(i);
        const int metaId = line->getMetaId();
        if (line->state != lsActive || (metaId != miGroupNxt && metaId != miGroupObj)) continue;
        static_cast<TVNKGroupMetaLine*>(line)->remapIds(oldIds, newIds, true);
    }
    TLDFile* file = sf->file;
    if (!file) return;
    file->mainChanged = true;
    file->noteCorrection(lcGroupIds);
}
