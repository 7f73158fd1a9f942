#pragma once
// TStateTrack: one property of an exported object over the frames, in
// run-length form. An entry of 0 or more is the frame's value (an index into
// the record's list of distinct values, or the on/off value itself); an entry
// -n repeats the previous value for n more frames: A, A, A, B is kept as
// A, -2, B.
#include <vector>

class TStateTrack {
public:
    // Appends the frame's value; true when it starts a new run.
    bool append(int value);
    // One value per frame for the first n frames (every frame for n <= 0 or
    // an n beyond the track).
    std::vector<int> expand(int n = 0) const;
    // The number of frames the track covers.
    int frameCount() const;
    // The number of runs of equal values.
    int runCount() const;

    std::vector<int> entries;
};
