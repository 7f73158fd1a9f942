#pragma once
// TStepCounter: counts building steps during a walk over a sub-file's lines.
#include "ldraw/lines/ld_line.h"

// With a limit, counting starts at 1 and every STEP or ROTSTEP line advances
// it; without one nothing is counted.
class TStepCounter {
public:
    explicit TStepCounter(int limit) : limit(limit), step(limit > 0 ? 1 : 0) {}
    // Called for each active line; false once the walk is behind the limit.
    bool pass(const TLDLine* line)
    {
        if (limit > 0 && line->isStep()) step++;
        return limit <= 0 || step <= limit;
    }
    // True inside the limit step, and always without a limit.
    bool inLimitStep() const { return limit <= 0 || step == limit; }

private:
    int limit;
    int step;
};
