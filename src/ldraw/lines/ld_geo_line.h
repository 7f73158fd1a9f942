#pragma once
// TLDGeoLine: the base of the geometry lines, LDraw types 2 to 5 (edge,
// triangle, quad, conditional edge). Each carries an LDraw colour code and a
// fixed number of single-precision points.
#include "base/vec3f.h"
#include "ldraw/lines/ld_line.h"

class TGeomPrimitive;

class TLDGeoLine : public TLDLine {
public:
    // ---- overrides shared by the four geometry classes ----
    void writeSourceText(TSourceTextWriter& block, int format) const override;
    // A copy of what the line is, field by field (a text copy would lose the
    // second triangle of a split quad); a rejected line copies its raw text.
    TLDLine* duplicate(const TMatrix* posOri, TLDrawColor* colour, TLDFile* file,
                       TLDSubFile* subFile) override;
    bool hasOwnGeometry() const override;
    // Geometry belongs in parts only.
    bool checkAllowedIn(TLDSubFile* subFile, TWideString* message) const override;
    bool isAllowedInTexMap() const override;
    // The geometry line page of the line properties dialog.
    bool createPropertyPanel(TEditManagerSession* session) override;

    // ---- geometry branch, in slot order ----

    // Copies the points (and colour) of one primitive of a generated geometry
    // buffer; nothing in the abstract classes.
    virtual void setFromPrimitive(const TGeomPrimitive& primitive);
    // Fills out (room for pointCount points) for the render preparation.
    // wantedWinding 1 or 2 reverses a polygon whose winding differs from it;
    // secondTriangle selects the second triangle of a quad drawn as two.
    virtual void getPoints(TVec3f* out, int wantedWinding, bool secondTriangle) const = 0;
    // How many leading points "Flip winding" reverses.
    virtual int getWindingPointCount() const = 0;
    // Caption of the property dialog page.
    virtual void getTypeName(TWideString& out) const = 0;
    // Label of a point row of that page ("Point 1" ...).
    virtual TWideString getPointLabel(int index) const;

    // An edit of the geometry: stores the colour code and pointCount points,
    // drops what the parser repaired (the points are now what the user made),
    // marks the line changed and tells the sub-file its content changed.
    void setColourAndPoints(int newColourCode, const TVec3f* newPoints);

    // Two points are the same when every coordinate differs by less than 1e-4.
    static bool samePoint(const TVec3f& a, const TVec3f& b);

    // The points, zero-filled at construction; the storage is part of the
    // concrete line object, so a line costs one allocation.
    TVec3f* const points;
    int colourCode = 16;
    const uint8_t pointCount;   // 2 edge, 3 triangle, 4 quad and conditional line
    const uint8_t ldrawType;    // the type number written in front: 2 to 5

protected:
    TLDGeoLine(TLDFile* file, const TWideString& text, int lineType, TLDSubFile* subFile,
               int pointCount, int ldrawType, TVec3f* pointStorage);

    // Forgets the repairs of the last parse (quad fix, degraded conditional
    // line); nothing in the base.
    virtual void clearRepairState();
    // Takes over the repairs of the line copied from (same class).
    virtual void copyRepairStateFrom(const TLDGeoLine& source);

    // Common reading: state 1, then the colour code and the points from the
    // text; missing numbers read as 0, surplus text is ignored. False, with
    // an error logged, when a word is not wholly a number of its field's
    // range (the line then stays malformed and is written back as read).
    bool readColourAndPoints(const TWideString& text, TLogContext* log);
    // "<type> <colour>" followed by the given points, for the writers.
    void writeTypeAndPoints(TWideString& out, int type, const TVec3f* const* pts, int count,
                            bool forFile) const;
    // The points joined by blanks, as the parse messages show them.
    TWideString pointsText(const TVec3f* const* pts, int count) const;
    // Colour 24 on a filled face is read as 16, with a warning.
    void fixColour24(TLogContext* log);
};
