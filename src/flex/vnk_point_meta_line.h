#pragma once
// TVNKPointMetaLine: a placed meta of a flexible part that marks one end of
// it, "start" or "end":
//   0 !VORNIK KEYWORD [group=start] [posOri=x y z a b c d e f g h i]
// PATH_ANCHOR, SPRING_POINT and SPRING_ANCHOR differ only in their keyword,
// kinds and description. A line whose group cannot be read is ignored.
#include "base/bounding_box.h"
#include "base/matrix.h"
#include "base/render_box.h"
#include "base/vec3d.h"
#include "flex/flex_end_group.h"
#include "ldraw/lines/vornik_meta_line.h"

class TVNKPointMetaLine : public TVornikMetaLine {
public:
    // metaId: PATH_ANCHOR (48), SPRING_POINT (50) or SPRING_ANCHOR (53).
    TVNKPointMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int metaId);

    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    TWideString getMetaKeyword() const override;
    int ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile) override;
    int getItemKind() const override;
    // The property dialog of its kind; one undo step when accepted.
    bool createPropertyPanel(TEditManagerSession* session) override;
    void getDescription(TWideString& out) const override;
    int getHotKind() const override;
    bool isHotTrackable() const override;
    bool isPlaceable() const override;
    TMatrix* getPosOri() override;
    void setPosOri(const TMatrix& posOri) override;

    // A path anchor stands only in a path part that holds fewer than two
    // other active anchors.
    bool checkAllowedIn(TLDSubFile* target, TWideString* message) const override;
    bool infoTextNeedsPlacement() const override;
    // Its coordinates (a skin: its number, group and segments), then the path's length.
    void writeInfoText(TInfoLineSink& panel) override;

    // The picking box about the placement; the box of the line.
    bool getBoundingBox(TBoundingBox*& box) override;
    bool addToBoundingBox(TBoundingBox& box, const TMatrix* posOri) override;
    bool pick(TPickRay& ray, TLDRenderWalk* helper) override;
    // Drawn as a cross of the half sizes where the walk shows the path's handles.
    bool render(TLDRenderWalk* helper, const TMatrix& posOri, TLDrawColor* colour) override;
    void drawGL(int highlight, bool selected, THotIntObj* hotObj, bool applyPosOri) override;
    // The cross's origin or an arm's end inside.
    bool hitTestRegion(TPickRegion& region, TLDRenderWalk* helper, const TMatrix* posOri) override;

    // Half sizes of the picking box (and half lengths of the cross arms), LDraw units.
    virtual double getHalfSizeX() const;
    virtual double getHalfSizeY() const;
    virtual double getHalfSizeZ() const;

    // The vector from this point's position to the other's: its length as
    // distance, divided by it as direction (the zero vector when the points meet).
    void directionTo(const TVNKPointMetaLine& other, TVec3d& direction, double& distance) const;

    // Writes the group and marks the line changed.
    void setGroup(int value);

    int group = fegStart;
    TMatrix posOri;

private:
    // The box in sub-file space from the placement and the half sizes.
    void updateBox();
    // The box of the half sizes about the origin.
    TBoundingBox localBox() const;

    TRenderBox hotBox;
    TBoundingBox bounds;
    bool boxDirty = true;
};
