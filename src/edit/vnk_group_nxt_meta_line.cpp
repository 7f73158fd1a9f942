#include "edit/vnk_group_nxt_meta_line.h"

#include "base/ini_key_list.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_vocabulary.h"

TVNKGroupNxtMetaLine::TVNKGroupNxtMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TLDMetaLine(file, text, subFile, miGroupNxt)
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

void TVNKGroupNxtMetaLine::parseLine(TWideString& text, TLogContext*)
{
    TIniKeyList params;
    params.setText(text);
    params.intListIO(true, "ids", ids, ",");
    params.intListIO(true, "nrs", nrs, ",");
    state = lsActive;
}

void TVNKGroupNxtMetaLine::writeLineText(TWideString& out, bool, bool) const
{
    TIniKeyList params;
    params.intListIO(false, "ids", const_cast<TGrowArray<int>&>(ids), ",");
    params.intListIO(false, "nrs", const_cast<TGrowArray<int>&>(nrs), ",");
    const int keywords[] = {kwVornik, kwGroupNxt};
    writeMetaLine(out, keywords, 2, params.getText());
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
