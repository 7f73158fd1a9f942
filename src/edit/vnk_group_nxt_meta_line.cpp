/*
 * Maintains the membership meta in front of a line together with the line's pointer to it.
 * updateMembership handles joining and leaving: it makes the meta for the first group, edits it
 * through addGroupRef and removeGroupRef, and deletes it once its list is empty. linkTarget sets
 * or clears the same pointer when resolveIds runs.
 */
#include "edit/vnk_group_nxt_meta_line.h"

#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_vocabulary.h"

TVNKGroupNxtMetaLine::TVNKGroupNxtMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TVNKGroupMetaLine(file, text, subFile, miGroupNxt)
{
}

void TVNKGroupNxtMetaLine::addGroupRef(int groupId, int itemNr)
{
    // A repeated join keeps the number already listed and does not mark the line changed.
    if (ids.indexOf(groupId) >= 0) return;
    ids.add(groupId);
    nrs.add(itemNr);
    markChanged();
}

void TVNKGroupNxtMetaLine::removeGroupRef(int groupId)
{
    const int at = ids.indexOf(groupId);
    if (at < 0) return;
    ids.removeAt(at);
    if (at < nrs.count) nrs.removeAt(at);
    markChanged();
}

int TVNKGroupNxtMetaLine::getKeywordId() const { return kwGroupNxt; }

void TVNKGroupNxtMetaLine::linkTarget(bool link)
{
    TLDLine* target = groupNxtOwner();
    if (target) target->setGroupNxtMeta(link ? this : nullptr);
}

void TVNKGroupNxtMetaLine::getDescription(TWideString& out) const
{
    out = TWideString("Group membership meta.");
}

// Stands for the line it groups: the answer of the next active line before the
// end index when that line is groupable.
bool TVNKGroupNxtMetaLine::isHeaderLine(int lineIndex, int endIndex, bool placedAllowed) const
{
    if (!subFile) return true;
    const int end = endIndex < subFile->lineCount ? endIndex : subFile->lineCount;
    for (int i = lineIndex + 1; i < end; i++) {
        const TLDLine* next = subFile->getLine(i);
        if (next->state != lsActive) continue;
        return next->isGroupable() && next->isHeaderLine(i, endIndex, placedAllowed);
    }
    return true;
}

void TVNKGroupNxtMetaLine::updateMembership(TLDLine* line, int groupLocalId, int itemNr, bool member)
{
    auto* meta = static_cast<TVNKGroupNxtMetaLine*>(line->getGroupNxtMeta());
    if (!member) {
        if (!meta) return;
        meta->removeGroupRef(groupLocalId);
        if (meta->groupCount() > 0) return;
        // The line lets go of the meta before it is deleted, or its pointer would dangle.
        line->setGroupNxtMeta(nullptr);
        // A meta made for a line without a sub-file was never inserted in a line list, so it is
        // deleted directly.
        if (meta->subFile) {
            meta->subFile->deleteLineObject(meta, false);
        } else {
            delete meta;
        }
        return;
    }
    if (!meta) {
        meta = new TVNKGroupNxtMetaLine(line->file, TWideString(), line->subFile);
        line->setGroupNxtMeta(meta);
        if (line->file && line->subFile) {
            line->file->addLineBefore(meta, line, true);
        }
    }
    meta->addGroupRef(groupLocalId, itemNr);
}
