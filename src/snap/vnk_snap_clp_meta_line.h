#pragma once
// TVNKSnapClpMetaLine: SNAP_CLP, a clip: a cylindrical grip along the meta's
// Y axis that may slide along it:
//   0 !VORNIK SNAP_CLP [radius=4] [length=8] [slide=false]
// Radius and length are taken as written; nothing in the line can fail.
#include "snap/vnk_snap_scalable_meta_line.h"

class TVNKSnapClpMetaLine : public TVNKSnapScalableMetaLine {
public:
    TVNKSnapClpMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    // "ID", "group", "radius", "length", "center", "slide", the placement keys.
    int ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile) override;
    std::unique_ptr<TSnapMetaProps> createProps(bool fromLine) const override;
    bool applyProps(const TSnapMetaProps& props) override;
    void addToSnapInfo(TSnapInfoList& list, const TMatrix& parent) override;

    // ---- the figure (snap_meta_mesh_clp.cpp) ----
    void fillMesh(TSnapMeshWriter& writer) const override;
    bool buildLocalBounds(TBoundingBox& box) const override;

    double radius = 6;     // LDraw units
    double length = 8;
    bool center = false;   // centred on the origin instead of starting there
    bool slide = true;
};
