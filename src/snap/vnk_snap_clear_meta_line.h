#pragma once
// TVNKSnapClearMetaLine: SNAP_CLEAR, which drops the snap information gathered
// before it: all of it, or that of its "ID". It has no group.
#include "snap/vnk_snap_meta_line.h"

class TVNKSnapClearMetaLine : public TVNKSnapMetaLine {
public:
    TVNKSnapClearMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    // Removes the items gathered so far: all, or those of the ID.
    void addToSnapInfo(TSnapInfoList& list, const TMatrix& parent) override;
    bool hasGroupParam() const override;

    // ---- traversals (snap_clear_display.cpp): each pushes the cleared ID ----
    bool render(TLDRenderWalk* helper, const TMatrix& posOri, TLDrawColor* colour) override;
    bool pick(TPickRay& ray, TLDRenderWalk* helper) override;
    bool hitTestRegion(TPickRegion& region, TLDRenderWalk* helper, const TMatrix* posOri) override;
    // The meta's ID, or -1 at the front without one (everything is cleared).
    void pushClearedId(TGrowArray<int>& clearedIds) const;
};
