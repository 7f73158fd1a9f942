#pragma once
// TVNKPathSkinMetaLine: PATH_SKIN, a donor part whose copies are laid along a
// path's curve,
//   0 !VORNIK PATH_SKIN [donCol=16] [donOri=a b c d e f g h i] [donPart=name.dat] [donYSize=100%] ...
// A line whose placement type cannot be read is ignored; sizes and counts
// out of range are corrected with a warning.
#include "flex/path_donors.h"
#include "flex/path_skin_meshes.h"
#include "flex/path_skin_props.h"
#include "flex/vnk_ref_meta_line.h"

class TVNKPathSkinMetaLine : public TVNKRefMetaLine {
public:
    TVNKPathSkinMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    TWideString getMetaKeyword() const override;
    int ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile) override;
    int getItemKind() const override;
    // The property dialog of its kind; one undo step when accepted.
    bool createPropertyPanel(TEditManagerSession* session) override;
    void getDescription(TWideString& out) const override;
    int getHotKind() const override;
    bool isHotTrackable() const override;
    bool isFlexShapeItem() const override;
    bool isPlaceable() const override;
    // Placed along its part, never on its own in a model.
    bool isModelRef() const override;
    bool isScalable() const override;
    bool showsInfoText() const override;
    bool infoTextNeedsPlacement() const override;
    // Its coordinates (a skin: its number, group and segments), then the path's length.
    void writeInfoText(TInfoLineSink& panel) override;
    // Refused outside a path part.
    bool checkAllowedIn(TLDSubFile* target, TWideString* message) const override;

    void getProps(TPathSkinProps& out) const { out = props; }
    // Writes the values; unless quiet the line is marked changed.
    void setProps(const TPathSkinProps& values, bool quiet);

    // ---- Sizes resolved against the donor, in LDraw units ----
    // donorHeight is the Y extent of the donor mesh under donOri.
    // One donor copy along the path: donYSize, a percentage of the height.
    double resolveDonorSize(double donorHeight) const;
    // The nominal segment: segSize, a percentage of the donor size; one below
    // 0.5 units is taken as 2.
    double resolveSegmentSize(double donorHeight) const;
    // The lengths a segment may take: the segment size plus or minus
    // segSizeTol (a percentage of the segment size). False, with both ends at
    // the segment size, when the tolerance is below 0.001 units.
    bool resolveSegmentRange(double donorHeight, double& minSize, double& maxSize) const;

    TPathSkinProps props;
    // What the path's last preparation made of the skin (never stored): its
    // donor part's mesh and the skin's generated mesh along its segments.
    TPathSkinDonor donor;
    TPathSkinMesh generated;

private:
    // The checks after reading: the placement type, then the corrections.
    void checkLoaded(TLogContext* log);
};
