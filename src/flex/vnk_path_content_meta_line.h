#pragma once
// TVNKPathContentMetaLine: the CONTENT meta of a path part,
//   0 !VORNIK CONTENT [type=path] ... [looped=false] [displayKind=mm] [curveStep=0] [displayLenCor=0]
// Behind the three keys of every CONTENT line it says whether the path is
// closed, how its length is shown and corrected, and the sampling step of its
// curve. A line of no known type carries none of these keys.
#include "ldraw/lines/vnk_content_meta_line.h"

// How a path's length is shown (pathDisplayKindNames).
enum TPathDisplayKind : int { pdkMM = 0, pdkSegs = 1, pdkLinks = 2, pdkLDU = 3, pdkL = 4 };

class TVNKPathContentMetaLine : public TVNKContentMetaLine {
public:
    // The step the curve is sampled with at the least.
    static constexpr double minCurveStep = 0.5;

    using TVNKContentMetaLine::TVNKContentMetaLine;

    int ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile) override;
    // The sampling step the path uses: curveStep, but at least minCurveStep.
    double getUsedCurveStep() const;

    bool looped = false;
    int displayKind = pdkMM;
    double curveStep = 0;
    // Added to the shown length: millimetres, or a count for segments and links.
    int displayLenCor = 0;
};
