#pragma once
// TPathContentOptionsRecord: the options of a path part's generated content
// as the header dialog's "Path" page edits them, as plain values: the path
// variant of the CONTENT meta line and the length constraints (the
// PATH_LENGTH lines). The path lives in a layer above the dialog: its owner
// fills the record and takes the stored values back through apply, which
// writes them straight into the document.
#include <functional>
#include <vector>

#include "base/length.h"
#include "base/wide_string.h"

// One length constraint: the part name and description the generated part
// gets when the path's length matches the target within the margin.
struct TPathLengthItem {
    TLength lenTarget{TLength::ldu, 0};
    TLength lenMargin{TLength::ldu, 0};
    TWideString partName;
    TWideString partDescr;

    // The "Length" column: the target, and " ~ " with the margin when it is not 0.
    TWideString lengthText() const;
    // The "Part" column: the name, and " / " with the description when there is one.
    TWideString partText() const;
};

struct TPathContentOptionsRecord {
    int addFallBack = 0;     // 0 default, 1 never, 2 always, 3 remove
    int quality = 0;         // 0 notSet, 1 LQ, 2 HQ
    bool looped = false;
    int displayKind = 0;     // 0 mm, 1 segments, 2 links, 3 LDraw units, 4 L
    double curveStep = 0;    // 0: the default stepping
    int displayLenCor = 0;   // in the display unit
    std::vector<TPathLengthItem> lengths;
    // Writes the stored values into the path; the result lets the header
    // dialog close.
    std::function<bool(const TPathContentOptionsRecord&)> apply;
};
