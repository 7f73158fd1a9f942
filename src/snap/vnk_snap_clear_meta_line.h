#pragma once
// TVNKSnapClearMetaLine: SNAP_CLEAR, which drops the snap information gathered
// before it: all of it, or that of its "ID". It has no group.
#include "snap/vnk_snap_meta_line.h"

class TVNKSnapClearMetaLine : public TVNKSnapMetaLine {
public:
    TVNKSnapClearMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    bool hasGroupParam() const override;
};
