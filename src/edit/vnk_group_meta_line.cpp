/*
 * Keeps two parallel lists, local group ids and item numbers, in step from reading to rewriting.
 * Parsing rejects lists of unequal length; resolveIds then checks the ids against the sub-file's
 * definitions and, through linkTarget, either links the meta to its line or unlinks and removes
 * it. Lookup and remapping go by position, so an id and its number must be added or removed
 * together.
 */
#include "edit/vnk_group_meta_line.h"

#include "base/ini_key_list.h"
#include "base/log_file_section.h"
#include "base/logger.h"
#include "edit/group_def_list.h"
#include "edit/vnk_group_def_meta_line.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/line_correction.h"

TVNKGroupMetaLine::TVNKGroupMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int metaId)
    : TVornikMetaLine(file, text, subFile, metaId, false)
{
    ids.setCapacity(1);
    nrs.setCapacity(1);
}

void TVNKGroupMetaLine::parseLine(TWideString& text, TLogContext* log)
{
    TVornikMetaLine::parseLine(text, log);
    // Only an active line is checked; any other state left by the base parse stands. Ids 3,5 with
    // the single number 1 make the line malformed, while two empty lists pass and are dealt with
    // in resolveIds.
    if (state != lsActive || ids.count == nrs.count) return;
    // Ids and numbers are pairs; without a number per id no membership can be trusted.
    if (log && logAdmits(logLevelError)) {
        logMsg(log, logLevelError, "nr and id list must have same number of items, ignoring this line.");
    }
    state = lsMalformed;
}

TWideString TVNKGroupMetaLine::getMetaKeyword() const { return keywordText(getKeywordId()); }

int TVNKGroupMetaLine::ioParams(TIniKeyList& list, bool load, TLogContext*, bool)
{
    list.intListIO(load, "ids", ids, ",");
    list.intListIO(load, "nrs", nrs, ",");
    ioExtraParams(list, load);
    return 0;
}

void TVNKGroupMetaLine::ioExtraParams(TIniKeyList&, bool) {}

TLDLine* TVNKGroupMetaLine::createNew(int, TLDFile*, TLDSubFile*, int) { return nullptr; }
int TVNKGroupMetaLine::getItemKind() const { return ikNone; }
bool TVNKGroupMetaLine::isSelectable() const { return false; }
bool TVNKGroupMetaLine::isGroupable() const { return false; }
bool TVNKGroupMetaLine::isTransferable() const { return false; }
bool TVNKGroupMetaLine::isNumbered() const { return false; }

void TVNKGroupMetaLine::linkTarget(bool) {}

bool TVNKGroupMetaLine::resolveIds(const TGroupDefList& definitions, TGrowArray<int>& memberCounts,
                                   TLogFileSection* logSection)
{
    bool lineNumberSet = false;
    auto pointLogAtMeta = [&] {
        if (logSection) logSection->lineNo = index + 1;
        lineNumberSet = true;
    };
    // The index advances only past a known id, because a removal moves the next id into the same
    // slot. With ids 4,9,6 and 9 undefined, i stays at 1 after the removal and meets 6 there.
    for (int i = 0; i < ids.count;) {
        const int at = definitions.indexOfLid(ids[i]);
        if (at >= 0) {
            // Indexed by the definition's position, so the caller must size the array to the
            // definitions first.
            memberCounts[at]++;
            i++;
            continue;
        }
        pointLogAtMeta();
        if (logAdmits(logLevelWarning)) {
            logMsg(logSection, logLevelWarning, "Unknown group referenced, the reference will be removed.");
        }
        ids.removeAt(i);
        if (i < nrs.count) nrs.removeAt(i);
    }
    if (ids.count > 0) {
        linkTarget(true);
        return true;
    }
    // Empty lists skip the loop, so the log position has not been set yet.
    if (!lineNumberSet) pointLogAtMeta();
    if (logAdmits(logLevelWarning)) {
        logMsg(logSection, logLevelWarning, "Group meta references zero groups, the reference will be removed.");
    }
    // Unlinked before the removal, so that the target line does not keep pointing at a removed
    // meta.
    linkTarget(false);
    setRemoved(true, true, false);
    if (file) file->noteCorrection(lcGroupMeta);
    return false;
}

bool TVNKGroupMetaLine::getNrOf(int localId, int& itemNr) const
{
    const int at = ids.indexOf(localId);
    // On failure itemNr keeps the caller's value.
    if (at < 0 || at >= nrs.count) return false;
    itemNr = nrs[at];
    return true;
}

bool TVNKGroupMetaLine::remapIds(const TGrowArray<int>& oldIds, const TGrowArray<int>& newIds, bool mark)
{
    bool changed = false;
    for (int i = 0; i < ids.count; i++) {
        // Each entry is looked up once by its old value, so ids can be swapped: old 1,2 and new
        // 2,1 turn the list 1,2 into 2,1.
        const int k = oldIds.indexOf(ids[i]);
        if (k < 0 || k >= newIds.count || newIds[k] == ids[i]) continue;
        ids[i] = newIds[k];
        changed = true;
    }
    if (changed && mark) markChanged();
    return changed;
}

bool TVNKGroupMetaLine::hasAnyId(const TGrowArray<int>& list) const
{
    for (int id : ids) {
        if (list.indexOf(id) >= 0) return true;
    }
    return false;
}
