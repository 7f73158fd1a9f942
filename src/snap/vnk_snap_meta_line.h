#pragma once
// TVNKSnapMetaLine: the base of the snap info metas
//   0 !VORNIK SNAP_xxx [ID=name] [group=name] ...
// It keeps the "ID" and "group" names as indices into the process-wide name
// registries and writes the keyword of its meta kind. Keys a class does not
// read stay in the parameter list and are written back behind the known ones.
#include <memory>

#include "base/grow_array.h"
#include "ldraw/lines/vornik_meta_line.h"

class TMatrix;
class TSnapInfoList;
class TSnapMetaProps;
struct TSnapPlacement;

class TVNKSnapMetaLine : public TVornikMetaLine {
public:
    TVNKSnapMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int metaId);

    TWideString getMetaKeyword() const override;
    // The common keys ("ID", then "group"), as far as the class has them.
    int ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile) override;
    bool isHotTrackable() const override;
    bool hasOwnGeometry() const override;
    bool isSnapInfo() const override;
    bool getSnapNameIndices(int& id, int& group) const override;
    // snapMetaDecCnt for files, clipBoardDecCnt otherwise.
    int getDecimalCount(bool forFile) const override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;

    // Whether the meta has the "ID" and the "group" key.
    virtual bool hasIdParam() const;
    virtual bool hasGroupParam() const;

    // The texts are trimmed; an empty one clears the index, any other is
    // interned. A changed ID tells the sub-file to prepare its mesh again.
    void setIdText(const TWideString& text);
    void setGroupText(const TWideString& text);
    // The registry's text, empty without a name.
    TWideString getIdText() const;
    TWideString getGroupText() const;
    // "ID" (when the meta has one) and "group" (when it has one), each left
    // out when empty.
    void ioCommonParams(TIniKeyList& list, bool load);
    // Adds what the meta contributes to the snap info list (its items, the
    // included metas' items, or the removal of items), with the parent
    // placing the meta's sub-file in the list's sub-file.
    virtual void addToSnapInfo(TSnapInfoList& list, const TMatrix& parent) = 0;

    // A properties record of the line's kind: with fromLine the line's
    // present values, else empty names.
    virtual std::unique_ptr<TSnapMetaProps> createProps(bool fromLine) const;
    // Writes the record's values into the line (the names the kind has) and
    // marks the line changed; a record of another kind changes nothing. A
    // line that could not be used is read again from the record's values.
    virtual bool applyProps(const TSnapMetaProps& props);

    // ---- display and picking (snap_meta_display.cpp) ----
    int getHotKind() const override;
    // The dialog of the meta's kind; true when it was accepted.
    bool createPropertyPanel(TEditManagerSession* session) override;
    // Whether the meta takes part in a traversal: not when the cleared IDs
    // (-1 first: everything) name it; a shape meta also not when the parent
    // placement (when given) is one its mirror or scale kind refuses.
    virtual bool passesClearFilter(const TGrowArray<int>* clearedIds, const TMatrix* parent) const;

protected:
    // The record's kind and, with fromLine, the names the line has.
    void fillProps(TSnapMetaProps& props, bool fromLine) const;

public:
    int idIndex = -1;      // into snapIdRegistry; -1 for none
    int groupIndex = -1;   // into snapGroupRegistry; -1 for none
};
