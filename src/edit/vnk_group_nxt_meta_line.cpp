#include "edit/vnk_group_nxt_meta_line.h"

#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_vocabulary.h"

TVNKGroupNxtMetaLine::TVNKGroupNxtMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TVornikMetaLine(file, text, subFile, miGroupNxt, false)
{
    ids.setCapacity(1);
    nrs.setCapacity(1);
}

void TVNKGroupNxtMetaLine::addGroupRef(int groupId, int itemNr)
{
    if (ids.indexOf(groupId) >= 0) return;
    ids.add(groupId);
    nrs.add(itemNr);
}

void TVNKGroupNxtMetaLine::removeGroupRef(int groupId)
{
    const int at = ids.indexOf(groupId);
    if (at < 0) return;
    ids.removeAt(at);
    if (at < nrs.count) nrs.removeAt(at);
}

TWideString TVNKGroupNxtMetaLine::getMetaKeyword() const { return keywordText(kwGroupNxt); }

int TVNKGroupNxtMetaLine::ioParams(TIniKeyList& list, bool load, TLogContext*, bool)
{
    list.intListIO(load, "ids", ids, ",");
    list.intListIO(load, "nrs", nrs, ",");
    return 0;
}

TLDLine* TVNKGroupNxtMetaLine::createNew(int, TLDFile*, TLDSubFile*, int) { return nullptr; }
int TVNKGroupNxtMetaLine::getItemKind() const { return ikNone; }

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
bool TVNKGroupNxtMetaLine::isSelectable() const { return false; }
bool TVNKGroupNxtMetaLine::isGroupable() const { return false; }
bool TVNKGroupNxtMetaLine::isTransferable() const { return false; }
bool TVNKGroupNxtMetaLine::isNumbered() const { return false; }
