#pragma once
// TVNKHintsMetaLine: the HINTS meta of a part: its fake-seam hint and its
// orientation hint, as a THintsInfo record.
//   0 !VORNIK HINTS [fakeSeam=yes] [binOri=1 0 0 0 1 0 0 0 1]
// Values equal to their defaults are not written.
#include "ldraw/lines/hints_info.h"
#include "ldraw/lines/vornik_meta_line.h"

class TVNKHintsMetaLine : public TVornikMetaLine {
public:
    TVNKHintsMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    // Takes over the record's values unless they are equal to the meta's; a
    // change marks the line changed and tells the sub-file.
    void setInfo(const THintsInfo& record);

    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
    bool createPropertyPanel(TEditManagerSession* session) override;
    TWideString getMetaKeyword() const override;
    int ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile) override;

    THintsInfo info;
};
