#pragma once
// TSnapInfo: one snap point of a sub-file: the placed, resolved form of one
// snap shape meta (SNAP_CYL, SNAP_CLP, SNAP_FGR, SNAP_GEN) in the coordinate
// system of the sub-file whose snap info list holds it. Lengths and radii are
// ints in hundredths of an LDraw unit, so that the matcher compares shapes
// exactly; the real-number getters divide by 100.
//
// The item's axis is its placement's Y axis; the shape starts at the origin
// (or is centred on it) and extends towards negative Y. Items are made by the
// metas' addToSnapInfo, never edited afterwards, and deleted with their list.
#include <memory>

#include "base/matrix.h"
#include "base/wide_string.h"

class TBoundingBox;
class TSnapMatchContext;
class TSnapSweepRegion;

// The kinds of snap info items; SPH never makes an item (SNAP_SPH is read as SNAP_GEN).
enum TSnapInfoKind : int { sikCyl = 0, sikClp, sikSph, sikFgr, sikGen, sikCount };

// A real value of a meta in hundredths, rounded half away from zero.
int toSnapHundredths(double value);

class TSnapInfo {
public:
    TSnapInfo(int kind, int idIndex, int groupIndex, const TMatrix& placement);
    TSnapInfo(const TSnapInfo&) = default;
    TSnapInfo& operator=(const TSnapInfo&) = delete;
    virtual ~TSnapInfo() = default;

    // A copy of every field with another placement.
    virtual std::unique_ptr<TSnapInfo> clone(const TMatrix& newPlacement) const = 0;
    // The item's extent in its own frame, in LDraw units.
    virtual void getBoundingShape(TBoundingBox& box) const = 0;
    // Multiplies the scaled lengths by the factors (results truncated).
    virtual void applyScale(bool yScaled, bool radiusScaled, double yFactor, double radiusFactor) = 0;
    // Whether this moving item pairs with the candidate item of the context
    // inside the sweep region, better than the best pair so far.
    virtual bool matchShape(const TSnapSweepRegion& region, TSnapMatchContext& context,
                            TSnapMatchContext& best) const = 0;
    // The placement that puts the moving set onto the candidate of the pair.
    virtual bool calcSnapMatrix(TSnapMatchContext& context, TMatrix& result) const = 0;
    // The step in degrees by which the pair's rotation about its axis is
    // snapped; false when it turns freely.
    virtual bool getRotationStep(const TSnapMatchContext& context, double& step) const;

    // Hundredths.
    virtual int getMinRadius() const;
    virtual int getMaxRadius() const;
    virtual int getStartOffset() const;
    virtual int getEndOffset() const;
    virtual int getLength() const;
    // The offset the item is measured from along its axis: half the length
    // for a centred shape, else 0, or the length when flipped.
    virtual int getRefOffset(bool flipped) const;
    // The same in LDraw units.
    virtual double getMaxRadiusF() const;
    virtual double getStartOffsetF() const;
    virtual double getEndOffsetF() const;
    virtual double getLengthF() const;
    virtual bool isMale() const;
    virtual bool canSlide() const;
    // Draws the item's lines in its placement with the current OpenGL
    // matrix and state: the snap info overlay of parts (F11), a check of
    // what the generator and the metas made.
    virtual void drawGL() const = 0;

    // The registry names of the item's ID and group; empty for none.
    TWideString getIdText() const;
    TWideString getGroupText() const;

protected:
    // A copy of an item of the class T with every field but the placement.
    template <class T>
    static std::unique_ptr<TSnapInfo> cloneAt(const T& item, const TMatrix& newPlacement)
    {
        auto copy = std::make_unique<T>(item);
        copy->placement = newPlacement;
        return copy;
    }

public:
    int kind;         // TSnapInfoKind
    int idIndex;      // into snapIdRegistry; -1 for none
    int groupIndex;   // into snapGroupRegistry; -1 for none
    TMatrix placement;
};
