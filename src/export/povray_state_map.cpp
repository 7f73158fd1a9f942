/*
 * Gathers tracks into one flat table of entries plus a start offset per channel. The typed add
 * methods first enter their values into the map's list of that kind, then pass the resulting
 * indices to addChannel, which rewrites the track's entries with them. Channels of one kind thus
 * share a list.
 */
#include "export/povray_state_map.h"

namespace {

template <class T>
std::vector<int> translated(TStateValues<T>& list, const std::vector<T>& values)
{
    std::vector<int> indices;
    indices.reserve(values.size());
    for (const T& value : values) indices.push_back(list.indexOf(value));
    return indices;
}

}  // namespace

int TPovStateMap::addChannel(const TStateTrack& track, const std::vector<int>& translation)
{
    // Both numbers are taken before anything is appended: after a first channel of six entries,
    // the second gets id 1 and offset 6.
    const int id = static_cast<int>(offsets.size());
    offsets.push_back(static_cast<int>(values.size()));
    for (int entry : track.entries) {
        // With the translation {4, 7}, entry 1 becomes 7, while -3 lies outside it and is stored
        // unchanged.
        const bool mapped = entry >= 0 && static_cast<size_t>(entry) < translation.size();
        values.push_back(mapped ? translation[static_cast<size_t>(entry)] : entry);
    }
    return id;
}

int TPovStateMap::addNumChannel(const TStateTrack& track, const std::vector<double>& list)
{
    return addChannel(track, translated(numbers, list));
}

int TPovStateMap::addVecChannel(const TStateTrack& track, const std::vector<std::array<double, 3>>& list)
{
    return addChannel(track, translated(vectors, list));
}

int TPovStateMap::addColChannel(const TStateTrack& track, const std::vector<std::array<float, 4>>& list)
{
    return addChannel(track, translated(colours, list));
}

int TPovStateMap::addMatrixChannel(const TStateTrack& track, const std::vector<TMatrix>& list)
{
    return addChannel(track, translated(matrices, list));
}

int TPovStateMap::addMaterialChannel(const TStateTrack& track, const std::vector<const void*>& list)
{
    return addChannel(track, translated(materials, list));
}

// The empty translation maps nothing, so every entry passes through as it is.
int TPovStateMap::addBoolChannel(const TStateTrack& track) { return addChannel(track, {}); }

void TPovStateMap::clear()
{
    // Lists, entries and offsets are emptied together because the entries index the lists and the
    // offsets index the entries; ids handed out earlier no longer apply.
    numbers.values.clear();
    vectors.values.clear();
    colours.values.clear();
    matrices.values.clear();
    materials.values.clear();
    values.clear();
    offsets.clear();
}
