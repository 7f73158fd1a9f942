#pragma once
// TVNKPathPointMetaLine: PATH_POINT, one point of a path part's centre line,
//   0 !VORNIK PATH_POINT [type=bezier] [posOri=x y z a b c d e f g h i] [prevCPDist=25] [nextCPDist=25]
//     [cirR=20] [cirDir=xyCW] [prevYRoll=0] [nextYRoll=0]
// A bezier point lies on the curve with its two control point distances; a
// circle point is a circle the curve wraps around. A line whose type cannot
// be read is ignored. Numbers outside their ranges are held to them.
#include "base/matrix.h"
#include "base/vec3d.h"
#include "flex/path_point_props.h"
#include "ldraw/lines/vornik_meta_line.h"

class TVNKPathPointMetaLine : public TVornikMetaLine {
public:
    TVNKPathPointMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    TWideString getMetaKeyword() const override;
    int ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile) override;
    int getItemKind() const override;
    // The property dialog of its kind; one undo step when accepted.
    bool createPropertyPanel(TEditManagerSession* session) override;
    void getDescription(TWideString& out) const override;
    bool isHotTrackable() const override;
    bool isPlaceable() const override;
    bool isFlexShapeItem() const override;
    bool infoTextNeedsPlacement() const override;
    // Its coordinates (a skin: its number, group and segments), then the path's length.
    void writeInfoText(TInfoLineSink& panel) override;
    int getHotKind() const override;
    TMatrix* getPosOri() override;
    void setPosOri(const TMatrix& posOri) override;

    // The seven values, held to their ranges.
    void getProps(TPathPointProps& out) const;
    // Writes the values (held to their ranges) and marks the line changed.
    void setProps(const TPathPointProps& props);

    // Refused outside a path part.
    bool checkAllowedIn(TLDSubFile* target, TWideString* message) const override;

    // The position in the handler's point list: index + 1, negated for the
    // last point. Numbering flags what the point derived from its neighbours
    // stale.
    void setListIndex(int index, bool isLast) override;
    // The reference direction of the circle's winding (none: the zero
    // vector); false, leaving axis alone, for a direction out of range.
    bool getCircleAxis(TVec3d& axis) const;

    TPathPointProps props;
    TMatrix posOri;
    int listIndex = 0;
    // The curve geometry and the handles derived from the point and its
    // neighbours must be recomputed (also after every regeneration request
    // of its part, which its handler passes on).
    bool geometryDirty = true;
    bool handlesDirty = true;
};
