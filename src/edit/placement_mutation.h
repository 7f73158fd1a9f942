#pragma once
// TPlacementMutation: the placement of a line before and after an edit.
#include "base/matrix.h"
#include "edit/mutation.h"

class TLinePath;

class TPlacementMutation : public TMutation {
public:
    // The matrix becomes the line's new placement unchanged.
    TPlacementMutation(TLDLine* line, const TMatrix& newPlacement);
    // The placement of the path's last line from a matrix in the space of the
    // path's top sub-file: the absolute placement, or with relative a
    // transform applied after the line's present placement. Along a path of
    // several lines (or while a script runs) the result is carried into the
    // frame of the line's own sub-file with the true inverse of the
    // placements above it, so scaled and mirrored parents keep it in place.
    TPlacementMutation(const TLinePath& path, const TMatrix& matrix, bool relative, bool scriptRunning);

    void apply() override;
    bool undo() override;
    TLDLine* getTouchedLine() const override { return line; }

    TMatrix oldPlacement;
    TMatrix newPlacement;
};
