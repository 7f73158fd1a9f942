/*
 * Packs a property's frame values into runs and unpacks them again. Values passed to append must
 * be 0 or more, since a negative entry is read as a repeat count.
 */
#include "export/state_track.h"

#include <cstddef>

bool TStateTrack::append(int value)
{
    const size_t n = entries.size();
    // Appending 5 three times gives 5, then 5, -1, then 5, -2.
    if (n >= 2 && entries[n - 1] < 0 && entries[n - 2] == value) {
        entries[n - 1]--;
        return false;
    }
    if (n >= 1 && entries[n - 1] == value) {
        entries.push_back(-1);
        return false;
    }
    entries.push_back(value);
    return true;
}

std::vector<int> TStateTrack::expand(int n) const
{
    std::vector<int> frames;
    int last = 0;
    for (int entry : entries) {
        const int repeats = entry < 0 ? -entry : 1;
        if (entry >= 0) last = entry;
        for (int i = 0; i < repeats; ++i) {
            // The limit can fall inside a run: 5, -2, 7 with n = 2 gives 5, 5.
            if (n > 0 && static_cast<int>(frames.size()) >= n) return frames;
            frames.push_back(last);
        }
    }
    return frames;
}

int TStateTrack::frameCount() const
{
    int frames = 0;
    for (int entry : entries) frames += entry < 0 ? -entry : 1;
    return frames;
}

int TStateTrack::runCount() const
{
    int runs = 0;
    for (int entry : entries) {
        if (entry >= 0) runs++;
    }
    return runs;
}
