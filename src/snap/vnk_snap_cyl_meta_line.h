#pragma once
// TVNKSnapCylMetaLine: SNAP_CYL, a cylindrical connection shape along the
// meta's Y axis, made of sections of round, axle or square cross-section:
//   0 !VORNIK SNAP_CYL [ID=stud] [gender=M] [caps=one] [secs=R 6 4] [grid=C 2 C 2 20 20]
// A lock section (L_, _L) takes the cross-section of its next or previous
// neighbour, which must be a normal section.
#include <vector>

#include "snap/snap_grid.h"
#include "snap/vnk_snap_scalable_meta_line.h"

struct TSnapCylSection {
    int shape;       // TSnapSecShape; ssCount after an unknown code
    double radius;   // LDraw units
    double length;
};

class TVNKSnapCylMetaLine : public TVNKSnapScalableMetaLine {
public:
    TVNKSnapCylMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    // A new meta has the one section R 6 4.
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    // "ID", "group", "gender", "caps", "secs", "center", "slide", the
    // placement keys, "grid". A repeated shape never scales.
    int ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile) override;
    std::unique_ptr<TSnapMetaProps> createProps(bool fromLine) const override;
    // The sections are read from the record's text as from a file, without
    // messages: sections that cannot be used leave the line in state 1 or 2.
    bool applyProps(const TSnapMetaProps& props) override;
    // One item, or one per cell of the grid.
    void addToSnapInfo(TSnapInfoList& list, const TMatrix& parent) override;

    // The "secs" value: per section the code, radius and length (2 decimals),
    // sections three blanks apart.
    TWideString writeSecs() const;
    // Reads a "secs" value; a section that cannot be used sets the line state
    // (1 or 2) with an error to log when given. No section gives R 6 4.
    void readSecs(const TWideString& text, TLogContext* log);
    void setDefaultSecs();

    // ---- the figure (snap_meta_mesh_cyl.cpp) ----
    void fillMesh(TSnapMeshWriter& writer) const override;
    bool buildLocalBounds(TBoundingBox& box) const override;

    int gender = sgMale;   // TSnapGender
    int caps = scOne;      // TSnapCaps
    std::vector<TSnapCylSection> sections;
    TSnapGrid grid;
    bool center = false;   // centred on the origin instead of starting there
    bool slide = false;    // may slide along its axis when snapped
};
