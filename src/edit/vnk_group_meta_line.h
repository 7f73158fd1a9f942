#pragma once
// TVNKGroupMetaLine: the base of the two group membership metas, GROUP_NXT
// (membership of the line that follows it) and GROUP_OBJ (membership of an
// object that is not a line). Both list local ids of GROUP_DEF metas of their
// sub-file, each with the item number the member has in that group.
#include "base/grow_array.h"
#include "ldraw/lines/vornik_meta_line.h"

class TGroupDefList;
class TLogFileSection;

class TVNKGroupMetaLine : public TVornikMetaLine {
public:
    // The meta id as given; empty id and number lists.
    TVNKGroupMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int metaId);

    // Lists of different lengths leave the line malformed with an error (it is
    // then written back as read).
    void parseLine(TWideString& text, TLogContext* log) override;
    TWideString getMetaKeyword() const override;
    // "ids" and "nrs", then what a subclass adds.
    int ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile) override;
    // Group metas are only made by the grouping code, never by kind.
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    int getItemKind() const override;
    bool isSelectable() const override;
    bool isGroupable() const override;
    bool isTransferable() const override;
    bool isNumbered() const override;

    // Checks every listed id against the sub-file's definitions: a known id
    // counts one member of its definition (memberCounts runs parallel to the
    // list), an unknown one is dropped with a warning. With ids left the meta
    // is linked to the line it applies to and the answer is true; with none
    // it is unlinked and removed (false).
    bool resolveIds(const TGroupDefList& definitions, TGrowArray<int>& memberCounts,
                    TLogFileSection* logSection);
    // The item number listed for the id; false when the id is not listed.
    bool getNrOf(int localId, int& itemNr) const;
    // Every listed id equal to oldIds[k] becomes newIds[k]; true when anything
    // changed, which with mark also marks the line changed.
    bool remapIds(const TGrowArray<int>& oldIds, const TGrowArray<int>& newIds, bool mark);
    // Whether any listed id is in the list.
    bool hasAnyId(const TGrowArray<int>& list) const;

    TGrowArray<int> ids;   // local ids of GROUP_DEF metas of the same sub-file
    TGrowArray<int> nrs;   // item numbers, one per id (negative for a group's main item)

protected:
    // The parameters behind "ids" and "nrs"; nothing in GROUP_NXT.
    virtual void ioExtraParams(TIniKeyList& params, bool load);
    // The keyword behind "!VORNIK".
    virtual int getKeywordId() const = 0;
    // Links the meta with the line it applies to, or unlinks it; nothing for
    // a meta that applies to no line.
    virtual void linkTarget(bool link);
};
