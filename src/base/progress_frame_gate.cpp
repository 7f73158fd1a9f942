/*
 * Spaces out pictures of partial results by the cost and end time of the last frame drawn.
 */
#include "base/progress_frame_gate.h"

#include <algorithm>

void TProgressFrameGate::frameDrawn(TClock::duration took, TClock::time_point end)
{
    lastFrame = took;
    lastEnd = end;
}

bool TProgressFrameGate::due(TClock::time_point now, bool workPending) const
{
    // After a 400 ms frame the wait is 400 ms; after a 50 ms frame it is the 250 ms minimum.
    return !workPending || now - lastEnd >= std::max<TClock::duration>(lastFrame, progressFrameInterval);
}
