#pragma once
// TVNKSnapFgrMetaLine: SNAP_FGR, a row of fingers: consecutive slices along
// the meta's Y axis with the widths of "seq", alternating between male and
// female from the gender of the first, all of one radius:
//   0 !VORNIK SNAP_FGR [genderOfs=F] [seq=4 8 4] [radius=6]
#include <vector>

#include "snap/vnk_snap_scalable_meta_line.h"

class TVNKSnapFgrMetaLine : public TVNKSnapScalableMetaLine {
public:
    TVNKSnapFgrMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    // "ID", "group", "genderOfs", "center", "seq", "radius", the placement
    // keys; a width or radius not above 0 makes the line malformed.
    int ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile) override;
    // The record shows the widths as whole numbers.
    std::unique_ptr<TSnapMetaProps> createProps(bool fromLine) const override;
    // The widths are read from the record's text as from a file, without messages.
    bool applyProps(const TSnapMetaProps& props) override;
    void addToSnapInfo(TSnapInfoList& list, const TMatrix& parent) override;

    // The widths with the decimals given, one blank apart.
    TWideString writeSeq(int decimals) const;
    // Reads a "seq" value: a width not above 0 makes the line malformed, no
    // width at all gives 4 4 4.
    void readSeq(const TWideString& text, TLogContext* log);

    // ---- the figure (snap_meta_mesh_fgr.cpp) ----
    void fillMesh(TSnapMeshWriter& writer) const override;
    bool buildLocalBounds(TBoundingBox& box) const override;

    int genderOffset = sgMale;   // TSnapGender of the first finger
    bool center = true;
    std::vector<double> seq = {4, 4, 4};
    double radius = 6;
};
