#pragma once
// TVNKSnapGenMetaLine: SNAP_GEN, a generic connection point: a male or
// female shape given only by its bounding volume, with the rule by which two
// such shapes match and whether the snapped part takes the shape's
// orientation:
//   0 !VORNIK SNAP_GEN [gender=F] [bounding=cyl 4 10] [match=size]
// The older SNAP_SPH, a sphere given by "radius", is read into this class and
// written back as SNAP_GEN.
#include "snap/snap_bounding.h"
#include "snap/vnk_snap_scalable_meta_line.h"

class TVNKSnapGenMetaLine : public TVNKSnapScalableMetaLine {
public:
    // readAsSphere: the line was written as SNAP_SPH.
    TVNKSnapGenMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, bool readAsSphere = false);

    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    // "ID", "group", "gender", "bounding", "match", "placement", the placement
    // keys. A SNAP_SPH line is read in its own form and turned into SNAP_GEN
    // (the line is then saved anew); a missing or invalid bounding makes the
    // line unusable.
    int ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile) override;
    // The record holds the bounding numbers with 3 decimals.
    std::unique_ptr<TSnapMetaProps> createProps(bool fromLine) const override;
    // Numbers that do not give a valid volume leave the line unusable.
    bool applyProps(const TSnapMetaProps& props) override;
    void addToSnapInfo(TSnapInfoList& list, const TMatrix& parent) override;

    // ---- the figure (snap_meta_mesh_gen.cpp) ----
    void fillMesh(TSnapMeshWriter& writer) const override;
    bool buildLocalBounds(TBoundingBox& box) const override;

    bool readAsSphere;   // the next read is of a SNAP_SPH line
    int gender = sgMale;           // TSnapGender
    TSnapBounding bounding;
    int match = smShape;           // TSnapMatchKind
    int placementKind = spAbs;    // TSnapPlacementKind

private:
    // The old form: a sphere of "radius", matched by size, placed freely.
    void readSphere(TIniKeyList& list, TLogContext* log);
    // Scaling along Y needs a volume with a Y extent of its own.
    void checkScale(TLogContext* log);
};
