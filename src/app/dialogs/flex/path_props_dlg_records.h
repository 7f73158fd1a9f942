#pragma once
// The records of the property dialogs of the flexible part metas: a path
// point, a path skin, a cap and an end point (path anchor, spring point,
// spring anchor), as plain values. The metas and the sessions live in layers
// above the dialogs: the session fills a record from its line before the
// dialog runs and takes the accepted values back through apply, which makes
// one undo step of them.
#include <functional>

#include "app/dialogs/items/item_props_record.h"
#include "base/length.h"
#include "base/matrix.h"
#include "base/wide_string.h"

// The display names of a flexible part's two ends, by group value.
inline constexpr const char* flexGroupDisplayNames[] = {"Start", "End"};
inline constexpr int flexGroupDisplayCount = 2;

// A PATH_POINT: its values (already held to their ranges) and placement.
struct TPathPointDlgRecord {
    int type = 0;          // 0 bezier, 1 circle
    double prevCPDist = 25;
    double nextCPDist = 25;
    double cirR = 20;
    double prevYRoll = 0;
    double nextYRoll = 0;
    int cirDir = 0;        // 0 xyCW, 1 xyCCW, 2 zyCW, 3 zyCCW
    // Whether the point has a neighbour on each side (every point of a
    // looped path has both); the control point rows of a side without one
    // cannot be edited.
    bool hasPrev = false;
    bool hasNext = false;
    TItemPropsRecord item;
    std::function<void(const TPathPointDlgRecord&)> apply;
};

// A PATH_SKIN: its donor part and colour and how the donor is laid along the path.
struct TPathSkinDlgRecord {
    TWideString donor;
    unsigned colour = 16;
    TMatrix donOri;                              // only the 3x3 part is edited
    TLength donYSize{TLength::percent, 100};
    TLength segSize{TLength::percent, 100};
    TLength segSizeTol{TLength::percent, 5};
    int segsCnt = 0;
    int segsGrp = 0;
    int segsMaxMerge = 1;
    double segsMrgAng = 0;
    double segsMrgRollAng = 0;
    int segsEdgeDelKind = 0;
    int donCen = 1;
    int donFinScale = 0;
    TLength donCenYOfs{TLength::ldu, 0};
    int donPlace = 0;                            // 0 static references, 2 deform; 1 is not offered
    bool donInline = false;
    double donYAlign = 0;
    std::function<void(const TPathSkinDlgRecord&)> apply;
};

// Which cap: of a path (with an extra length) or of a spring.
enum TCapDlgKind : int { capDlgPath = 0, capDlgSpring = 1 };

// A PATH_CAP or SPRING_CAP: its part, colour, end, values and placement.
struct TCapDlgRecord {
    int kind = capDlgPath;
    TWideString reference;
    unsigned colour = 16;
    int group = 0;
    TLength extraLen{TLength::mm, 0};            // path caps only
    bool inlineRef = false;
    TItemPropsRecord item;
    std::function<void(const TCapDlgRecord&)> apply;
};

// Which end point: a path anchor, a spring point or a spring anchor.
enum TAnchorDlgKind : int { anchorDlgPathAnchor = 0, anchorDlgSpringPoint = 1, anchorDlgSpringAnchor = 2 };

// A placed end point of a flexible part: its end and placement.
struct TAnchorDlgRecord {
    int kind = anchorDlgPathAnchor;
    int group = 0;
    // How many lines of the kind the part holds; with two, a change of end
    // offers to swap the ends, which the apply does to the other line.
    int kindCount = 0;
    TItemPropsRecord item;
    std::function<void(const TAnchorDlgRecord&)> apply;
};
