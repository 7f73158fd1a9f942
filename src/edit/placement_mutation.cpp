#include "edit/placement_mutation.h"

#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_path.h"

namespace {
TMatrix currentPlacement(TLDLine* line)
{
    const TMatrix* placement = line->getPosOri();
    return placement ? *placement : TMatrix();
}
}  // namespace

TPlacementMutation::TPlacementMutation(TLDLine* line, const TMatrix& newPlacement)
    : TMutation(line), oldPlacement(currentPlacement(line)), newPlacement(newPlacement)
{
}

TPlacementMutation::TPlacementMutation(const TLinePath& path, const TMatrix& matrix, bool relative, bool scriptRunning)
    : TMutation(path[path.count - 1]), oldPlacement(currentPlacement(line))
{
    if (path.count == 1 && !scriptRunning) {
        if (relative)
            newPlacement.setMul(oldPlacement, matrix);
        else
            newPlacement = matrix;
        return;
    }
    TMatrix absolute = matrix;
    if (relative) {
        path.getPosOri(absolute, nullptr);
        absolute.setMul(absolute, matrix);
    }
    path.getPosOriUpTo(absolute, newPlacement, nullptr);
}

void TPlacementMutation::apply() { line->setPosOri(newPlacement); }

bool TPlacementMutation::undo()
{
    line->setPosOri(oldPlacement);
    return true;
}
