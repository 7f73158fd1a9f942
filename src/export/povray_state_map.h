#pragma once
// TPovStateMap: the frame-dependent values of a POV-Ray animation scene. Each
// changing property becomes a channel: its run-length track with every value
// index turned into the index of the value in the map's list of its kind,
// each distinct value listed once. The scene looks a frame's value up from
// these tables.
#include <array>
#include <vector>

#include "base/matrix.h"
#include "export/state_track.h"
#include "export/state_values.h"

class TLDrawColor;

class TPovStateMap {
public:
    // Adds the track as a channel of the kind's list; answers its id.
    int addNumChannel(const TStateTrack& track, const std::vector<double>& values);
    int addVecChannel(const TStateTrack& track, const std::vector<std::array<double, 3>>& values);
    int addColChannel(const TStateTrack& track, const std::vector<std::array<float, 4>>& values);
    int addMatrixChannel(const TStateTrack& track, const std::vector<TMatrix>& values);
    int addMaterialChannel(const TStateTrack& track, const std::vector<const void*>& colours);
    // An on/off track: its entries are the values.
    int addBoolChannel(const TStateTrack& track);

    bool isEmpty() const { return values.empty(); }
    void clear();

    TStateValues<double> numbers;
    TStateValues<std::array<double, 3>> vectors;
    TStateValues<std::array<float, 4>> colours;
    TStateValues<TMatrix> matrices;
    TStateValues<const void*> materials;   // colour records
    std::vector<int> values;               // every channel's entries, one channel after the other
    std::vector<int> offsets;              // per channel id: where its entries start

private:
    // Opens a channel whose value indices go through the translation.
    int addChannel(const TStateTrack& track, const std::vector<int>& translation);
};
